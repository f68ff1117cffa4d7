#include "core/lib/key_map.h"

namespace qor {

KeyMap::KeyMap(std::initializer_list<Entry> entries)
{
    for (const Entry& e : entries) set(e.key, e.action, e.modifiers);
}

KeyMap::Chord KeyMap::chord(int key, Qt::KeyboardModifiers modifiers)
{
    return {key, int((modifiers & ~Qt::KeypadModifier).toInt())};
}

void KeyMap::set(int key, const QString& action, Qt::KeyboardModifiers modifiers)
{
    if (action.isEmpty()) {
        remove(key, modifiers);
        return;
    }
    map_[chord(key, modifiers)] = action;
}

void KeyMap::remove(int key, Qt::KeyboardModifiers modifiers)
{
    map_.erase(chord(key, modifiers));
}

QString KeyMap::action(int key, Qt::KeyboardModifiers modifiers) const
{
    const auto it = map_.find(chord(key, modifiers));
    return it == map_.end() ? QString() : it->second;
}

std::vector<KeyMap::Entry> KeyMap::entries() const
{
    std::vector<Entry> out;
    out.reserve(map_.size());
    for (const auto& [c, action] : map_) out.push_back({c.first, action, Qt::KeyboardModifiers(c.second)});
    return out;
}

}  // namespace qor
