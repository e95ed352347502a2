#include "iniedit.h"

#include <QSet>
#include <algorithm>
#include <optional>

namespace zul {

namespace {

const char HexDigits[] = "0123456789ABCDEF";

bool isHexDigit(char16_t c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

struct Line {
    qsizetype start = 0;
    qsizetype end = 0; // the line's end, before its line break
    qsizetype next = 0; // where the next line starts
};

QList<Line> linesOf(const QByteArray &ini)
{
    QList<Line> lines;
    qsizetype at = 0;
    while (at < ini.size()) {
        const qsizetype breakAt = ini.indexOf('\n', at);
        Line line;
        line.start = at;
        line.next = breakAt < 0 ? ini.size() : breakAt + 1;
        line.end = breakAt < 0 ? ini.size() : breakAt;
        // A carriage return is part of the line break only before a line feed.
        if (breakAt >= 0 && line.end > line.start && ini.at(line.end - 1) == '\r')
            --line.end;
        lines << line;
        at = line.next;
    }
    return lines;
}

QByteArrayView textOf(const QByteArray &ini, const Line &line)
{
    return QByteArrayView(ini).sliced(line.start, line.end - line.start);
}

// A value ending in an odd run of backslashes goes on in the next line.
bool continues(QByteArrayView text)
{
    // Carriage returns end a line, whether a line feed follows them or not.
    while (text.endsWith('\r'))
        text.chop(1);
    qsizetype backslashes = 0;
    while (backslashes < text.size() && text.at(text.size() - 1 - backslashes) == '\\')
        ++backslashes;
    return backslashes % 2 == 1;
}

// The section a header line opens, as written between its brackets; nothing for other lines.
std::optional<QByteArrayView> sectionOf(QByteArrayView text)
{
    text = text.trimmed();
    if (text.startsWith("\xEF\xBB\xBF"))
        text = text.sliced(3).trimmed();
    if (!text.startsWith('['))
        return std::nullopt;
    const qsizetype close = text.lastIndexOf(']');
    if (close < 0)
        return std::nullopt;
    return text.sliced(1, close - 1).trimmed();
}

// The key of an entry line, as written; nothing for a comment or a line without "=".
std::optional<QByteArrayView> keyOf(QByteArrayView text)
{
    const QByteArrayView trimmed = text.trimmed();
    if (trimmed.isEmpty() || trimmed.startsWith(';') || trimmed.startsWith('#') || trimmed.startsWith('['))
        return std::nullopt;
    const qsizetype equals = trimmed.indexOf('=');
    if (equals < 0)
        return std::nullopt;
    return trimmed.first(equals).trimmed();
}

} // namespace

QByteArray iniKey(const QString &key)
{
    QByteArray written;
    for (const QChar qc : key) {
        const char16_t c = qc.unicode();
        if (c == u'/') {
            written += '\\';
        } else if ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'_'
            || c == u'-' || c == u'.') {
            written += char(c);
        } else if (c <= 0xFF) {
            written += '%';
            written += HexDigits[c / 16];
            written += HexDigits[c % 16];
        } else {
            written += "%U";
            for (int shift = 12; shift >= 0; shift -= 4)
                written += HexDigits[(c >> shift) & 0xF];
        }
    }
    return written;
}

QByteArray iniValue(const QString &text)
{
    // A text starting with "@" would read as a variant of some other type.
    const QString value = text.startsWith(u'@') ? u'@' + text : text;
    QByteArray written;
    bool quoted = false;
    bool escapeNextHexDigit = false;
    for (const QChar qc : value) {
        const char16_t c = qc.unicode();
        if (c == u';' || c == u',' || c == u'=')
            quoted = true;
        if (escapeNextHexDigit && isHexDigit(c)) {
            written += "\\x" + QByteArray::number(int(c), 16);
            continue;
        }
        escapeNextHexDigit = false;
        switch (c) {
        case u'\0':
            written += "\\0";
            escapeNextHexDigit = true;
            break;
        case u'\a':
            written += "\\a";
            break;
        case u'\b':
            written += "\\b";
            break;
        case u'\f':
            written += "\\f";
            break;
        case u'\n':
            written += "\\n";
            break;
        case u'\r':
            written += "\\r";
            break;
        case u'\t':
            written += "\\t";
            break;
        case u'\v':
            written += "\\v";
            break;
        case u'"':
        case u'\\':
            written += '\\';
            written += char(c);
            break;
        default:
            if (c <= 0x1F) {
                written += "\\x" + QByteArray::number(int(c), 16);
                escapeNextHexDigit = true;
            } else {
                written += QString(qc).toUtf8();
            }
        }
    }
    if (quoted || (!written.isEmpty() && (written.front() == ' ' || written.back() == ' ')))
        written = '"' + written + '"';
    return written;
}

QByteArray withUnreadableLinesAsComments(const QByteArray &ini)
{
    QByteArray repaired;
    repaired.reserve(ini.size() + 64);
    bool continued = false;
    for (const Line &line : linesOf(ini)) {
        const QByteArrayView text = textOf(ini, line);
        const QByteArrayView trimmed = text.trimmed();
        const bool comment = !continued && trimmed.startsWith(';');
        const bool readable = continued || comment || trimmed.isEmpty() || sectionOf(text)
            || (!trimmed.startsWith('[') && trimmed.contains('='));
        if (!readable)
            repaired += ';';
        repaired += QByteArrayView(ini).sliced(line.start, line.next - line.start);
        continued = (continued || !comment) && readable && continues(text);
    }
    return repaired;
}

QByteArray withIniEntries(const QByteArray &ini, const QString &section, const SettingsEntries &entries)
{
    const QByteArray sectionName = iniKey(section);
    QList<std::pair<QByteArray, QByteArray>> wanted;
    for (const auto &[key, text] : entries) {
        const QByteArray name = iniKey(key);
        const auto same = std::find_if(wanted.begin(), wanted.end(), [&](const auto &w) { return w.first == name; });
        const QByteArray line = name + '=' + iniValue(text);
        if (same != wanted.end())
            same->second = line; // the last text given for a key is the one kept
        else
            wanted << std::pair { name, line };
    }

    const QList<Line> lines = linesOf(ini);
    QByteArray edited;
    edited.reserve(ini.size() + 64 * entries.size());
    QSet<QByteArray> found;
    bool inSection = false;
    bool continued = false; // this line goes on with the value of the line before
    qsizetype sectionEnd = -1; // in edited: after the last non-blank line of the section's last block
    bool sectionEndContinues = false;
    const auto keep = [&](const Line &line, bool counts) {
        edited += QByteArrayView(ini).sliced(line.start, line.next - line.start);
        if (counts) {
            if (!edited.endsWith('\n'))
                edited += '\n';
            sectionEnd = edited.size();
            sectionEndContinues = continues(textOf(ini, line));
        }
    };
    for (qsizetype at = 0; at < lines.size(); ++at) {
        const QByteArrayView text = textOf(ini, lines[at]);
        if (continued) {
            keep(lines[at], inSection);
            continued = continues(text);
            continue;
        }
        if (const auto opened = sectionOf(text)) {
            inSection = *opened == sectionName;
            keep(lines[at], inSection);
            continue;
        }
        const bool comment = text.trimmed().startsWith(';');
        const auto key = inSection ? keyOf(text) : std::nullopt;
        const auto entry = key
            ? std::find_if(wanted.cbegin(), wanted.cend(), [&](const auto &w) { return w.first == *key; })
            : wanted.cend();
        if (entry == wanted.cend()) {
            keep(lines[at], inSection && !text.trimmed().isEmpty());
            continued = !comment && continues(text);
            continue;
        }
        // The old value, with any lines it runs on into, gives way to the new one.
        qsizetype last = at;
        while (last + 1 < lines.size() && continues(textOf(ini, lines[last])))
            ++last;
        const QByteArrayView lineBreak
            = QByteArrayView(ini).sliced(lines[last].end, lines[last].next - lines[last].end);
        qsizetype indent = 0;
        while (indent < text.size() && (text.at(indent) == ' ' || text.at(indent) == '\t'))
            ++indent;
        edited += text.first(indent);
        edited += entry->second;
        edited += lineBreak.isEmpty() ? QByteArrayView("\n") : lineBreak;
        sectionEnd = edited.size();
        sectionEndContinues = false;
        found.insert(entry->first);
        at = last;
    }

    QByteArray added;
    for (const auto &[key, line] : std::as_const(wanted)) {
        if (!found.contains(key)) {
            added += line + '\n';
            found.insert(key);
        }
    }
    if (added.isEmpty())
        return edited;
    if (sectionEnd >= 0) {
        // After a value that runs on, a blank line ends it first.
        edited.insert(sectionEnd, sectionEndContinues ? '\n' + added : added);
        return edited;
    }
    if (!edited.isEmpty() && !edited.endsWith('\n'))
        edited += '\n';
    if (!edited.isEmpty())
        edited += '\n';
    return edited + '[' + sectionName + "]\n" + added;
}

} // namespace zul
