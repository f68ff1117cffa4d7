#pragma once
// A keyboard map as data: which action (a name) a key with its modifiers runs. The base
// forms keep one map per place where keys act (the form, the search box, the record
// view...), and a screen changes what a key does by changing a row of the map, not by
// rewriting the handler:
//
//   teclasComunes.set(Qt::Key_F2, QStringLiteral("BuscarTercero"));
//   agregarAccion(QStringLiteral("BuscarTercero"), [this] { btnTerceroClick(); });
//   teclasComunes.remove(Qt::Key_Tab);
//
// The keypad's Enter is its own key (Qt::Key_Enter); the keypad modifier is ignored.

#include <QString>
#include <Qt>
#include <initializer_list>
#include <map>
#include <utility>
#include <vector>

namespace qor {

class KeyMap {
public:
    struct Entry {
        int key = 0;
        QString action;
        Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    };

    KeyMap() = default;
    KeyMap(std::initializer_list<Entry> entries);

    // Binds the key to the action, replacing what it ran before.
    void set(int key, const QString& action, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void remove(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // The action of the key; empty when the map has none.
    QString action(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const;
    bool contains(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const
    {
        return !action(key, modifiers).isEmpty();
    }
    // The rows of the map, ordered by key.
    std::vector<Entry> entries() const;
    bool isEmpty() const { return map_.empty(); }

private:
    using Chord = std::pair<int, int>;
    static Chord chord(int key, Qt::KeyboardModifiers modifiers);
    std::map<Chord, QString> map_;
};

}  // namespace qor
