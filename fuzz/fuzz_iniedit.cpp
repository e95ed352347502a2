// The settings file is the user's, or anyone's: the store edits whatever bytes it holds. For any
// file: no undefined behaviour; writing the same entries again changes nothing; the entries stand
// in the result; and the repair of unreadable lines only puts ";" before whole lines.

#include "fuzzcheck.h"
#include "iniedit.h"

#include <QByteArray>
#include <QString>

namespace {

const zul::SettingsEntries Entries { { QStringLiteral("MainLeft"), QStringLiteral("600") },
    { QStringLiteral("FideK"), QStringLiteral("1,5") } };

QString shownBytes(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.toPercentEncoding());
}

void checkEdit(const QByteArray &ini)
{
    const QByteArray edited = zul::withIniEntries(ini, QStringLiteral("Settings"), Entries);
    FUZZ_REQUIRE(zul::withIniEntries(edited, QStringLiteral("Settings"), Entries) == edited, shownBytes(ini));
    FUZZ_REQUIRE(edited.contains("MainLeft=600"), shownBytes(ini));
    FUZZ_REQUIRE(edited.contains("FideK=\"1,5\""), shownBytes(ini));
}

// Line by line, the repaired text is the text, a ";" put before some of its lines.
void checkRepair(const QByteArray &ini)
{
    const QByteArray repaired = zul::withUnreadableLinesAsComments(ini);
    const QList<QByteArray> before = ini.split('\n');
    const QList<QByteArray> after = repaired.split('\n');
    FUZZ_REQUIRE(before.size() == after.size(), shownBytes(ini));
    for (qsizetype line = 0; line < before.size(); ++line)
        FUZZ_REQUIRE(after[line] == before[line] || after[line] == ';' + before[line], shownBytes(ini));
    FUZZ_REQUIRE(zul::withUnreadableLinesAsComments(repaired) == repaired, shownBytes(ini));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray ini(reinterpret_cast<const char *>(data), qsizetype(size));
    checkEdit(ini);
    checkRepair(ini);
    return 0;
}
