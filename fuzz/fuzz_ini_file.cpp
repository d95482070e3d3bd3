// The settings file reader: any bytes read without a crash; every key read
// is written to a fresh file and reads back equal, numbers round-trip.
#include "fuzz_support.h"
#include "ini_file.h"

#include <QStringList>

using namespace kog;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    fuzz::AnswerDialogs();
    const QString file = fuzz::WriteFile("in.ini", data, size);
    const QString copy = fuzz::WorkFolder() + QStringLiteral("copy.ini");
    QFile::remove(copy);
    TVELIni in(file);
    TVELIni out(copy);
    // The section names worth asking for: every bracketed name of the input.
    QStringList sections;
    for (const QByteArray &line : QByteArray(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size)).split('\n')) {
        const QByteArray t = line.trimmed();
        if (t.startsWith('[') && t.indexOf(']') > 0) sections << QString::fromUtf8(t.mid(1, t.indexOf(']') - 1)).trimmed();
        if (sections.size() > 20) break;
    }
    int written = 0;
    for (const QString &section : sections) {
        if (!in.SectionExists(section)) continue;
        QStringList keys;
        in.ReadSection(section, keys);
        for (const QString &key : keys) {
            if (++written > 40) break;
            const QString value = in.ReadString(section, key, QString());
            if (!in.ValueExists(section, key)) fuzz::Broken("listed key missing", key);
            std::int32_t n = 0;
            if (TryParseIniInteger(value, n)) {
                std::int32_t back = 0;
                if (!TryParseIniInteger(QString::number(n), back) || back != n) fuzz::Broken("number round trip", value);
            }
            // Names that cannot stand in a file as they are (blanks at the
            // ends, brackets, '=') and line breaks, which are written as
            // blanks by design, are left out of the round trip.
            const QString s = section.trimmed(), k = key.trimmed();
            const auto breaks = [](const QString &t) { return t.contains(QLatin1Char('\r')) || t.contains(QLatin1Char('\n')); };
            if (s != section || k != key || s.contains(QLatin1Char(']')) || k.contains(QLatin1Char('=')) ||
                k.startsWith(QLatin1Char('[')) || k.startsWith(QLatin1Char(';')) || breaks(s) || breaks(k) || breaks(value))
                continue;
            out.WriteString(section, key, value);
            if (out.ReadString(section, key, QStringLiteral("\x01")) != value) fuzz::Broken("value round trip", value);
            if (TVELIni(copy).ReadString(section, key, QStringLiteral("\x01")) != value)
                fuzz::Broken("value round trip through the file", value);
        }
    }
    return 0;
}
