#include "platform/spreadsheet/compound_file.h"

#include <QFile>
#include <QtEndian>
#include <vector>

namespace qor::sheet {

namespace {

constexpr quint32 kEndOfChain = 0xFFFFFFFE;
constexpr quint32 kFree = 0xFFFFFFFF;

class Container {
public:
    explicit Container(QByteArray data) : d_(std::move(data)) {}

    QByteArray stream(const QString& wanted)
    {
        if (d_.size() < 512 || !d_.startsWith("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1")) return {};
        const int shift = u16(0x1E), miniShift = u16(0x20);
        if (shift < 7 || shift > 16 || miniShift < 2 || miniShift >= shift) return {};
        sector_ = 1 << shift;
        mini_ = 1 << miniShift;
        if (!readFat()) return {};
        const QByteArray dir = chain(u32(0x30), fat_, sector_, [&](quint32 s) { return at(s); });
        const quint32 cutoff = u32(0x38);
        for (int off = 0; off + 128 <= dir.size(); off += 128) {
            const uchar* e = reinterpret_cast<const uchar*>(dir.constData()) + off;
            const int nameBytes = qFromLittleEndian<quint16>(e + 0x40);
            const int type = e[0x42];
            if (nameBytes < 2 || nameBytes > 64 || (type != 2 && type != 5)) continue;
            const QString name = QString::fromUtf16(reinterpret_cast<const char16_t*>(e), nameBytes / 2 - 1);
            const quint32 start = qFromLittleEndian<quint32>(e + 0x74);
            const quint32 size = qFromLittleEndian<quint32>(e + 0x78);
            if (type == 5) {  // the root entry holds the mini stream
                miniStream_ = chain(start, fat_, sector_, [&](quint32 s) { return at(s); });
                continue;
            }
            if (name.compare(wanted, Qt::CaseInsensitive) != 0) continue;
            QByteArray bytes;
            if (size < cutoff) {
                readMiniFat();
                bytes = chain(start, miniFat_, mini_, [&](quint32 s) {
                    return qint64(s) * mini_ + mini_ <= miniStream_.size() ? miniStream_.constData() + qint64(s) * mini_
                                                                            : nullptr;
                });
            } else {
                bytes = chain(start, fat_, sector_, [&](quint32 s) { return at(s); });
            }
            return bytes.size() >= qsizetype(size) ? bytes.left(size) : QByteArray();
        }
        return {};
    }

private:
    quint16 u16(qsizetype off) const { return qFromLittleEndian<quint16>(d_.constData() + off); }
    quint32 u32(qsizetype off) const { return qFromLittleEndian<quint32>(d_.constData() + off); }

    // The start of a sector, or nullptr when it lies outside the file.
    const char* at(quint32 s) const
    {
        const qint64 off = (qint64(s) + 1) * sector_;
        return off + sector_ <= d_.size() ? d_.constData() + off : nullptr;
    }

    bool readFat()
    {
        std::vector<quint32> fatSectors;
        for (int i = 0; i < 109; ++i)
            if (const quint32 s = u32(0x4C + 4 * i); s != kFree) fatSectors.push_back(s);
        quint32 difat = u32(0x44);
        for (int guard = 0; difat != kEndOfChain && difat != kFree && guard < 1 << 20; ++guard) {
            const char* p = at(difat);
            if (!p) return false;
            for (int i = 0; i < sector_ / 4 - 1; ++i)
                if (const quint32 s = qFromLittleEndian<quint32>(p + 4 * i); s != kFree) fatSectors.push_back(s);
            difat = qFromLittleEndian<quint32>(p + sector_ - 4);
        }
        for (quint32 s : fatSectors) {
            const char* p = at(s);
            if (!p) return false;
            for (int i = 0; i < sector_ / 4; ++i) fat_.push_back(qFromLittleEndian<quint32>(p + 4 * i));
        }
        return !fat_.empty();
    }

    void readMiniFat()
    {
        if (!miniFat_.empty()) return;
        const QByteArray bytes = chain(u32(0x3C), fat_, sector_, [&](quint32 s) { return at(s); });
        for (int i = 0; i + 4 <= bytes.size(); i += 4) miniFat_.push_back(qFromLittleEndian<quint32>(bytes.constData() + i));
    }

    // The sectors of a chain one after the other; a chain that loops or leaves the table
    // ends there.
    template <typename Sector>
    static QByteArray chain(quint32 s, const std::vector<quint32>& table, int size, Sector sectorAt)
    {
        QByteArray out;
        for (std::size_t steps = 0; s < table.size() && steps <= table.size(); ++steps) {
            const char* p = sectorAt(s);
            if (!p) break;
            out.append(p, size);
            s = table[s];
        }
        return out;
    }

    QByteArray d_;
    int sector_ = 512;
    int mini_ = 64;
    std::vector<quint32> fat_;
    std::vector<quint32> miniFat_;
    QByteArray miniStream_;
};

}  // namespace

QByteArray compoundStream(const QString& path, const QString& name)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return Container(f.readAll()).stream(name);
}

}  // namespace qor::sheet
