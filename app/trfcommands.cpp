#include "trfcommands.h"

#include "appinfo.h"
#include "trfreader.h"
#include "trfwriter.h"

#include <QCoreApplication>
#include <algorithm>
#include <cstdio>

namespace zul {

namespace {

struct TrfTexts {
    Q_DECLARE_TR_FUNCTIONS(zul::TrfCommands)
};

constexpr int FileProblem = 1;

void print(std::FILE *stream, const QString &text)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
}

} // namespace

int exportTrfCommand(const QString &in, const QString &out, const QString &layout)
{
    using namespace tournament;
    TrfReading reading = readTrfFile(in);
    if (const auto *refusal = std::get_if<TrfRefusal>(&reading)) {
        print(stderr, QStringLiteral("%1: %2: %3\n").arg(AppInfo::commandName(), in, refusal->reason));
        return FileProblem;
    }
    const TrfEvent event = std::get<TrfEvent>(std::move(reading));
    const bool trf16 = layout == QStringLiteral("16");
    const TrfLayout chosen = trf16 ? TrfLayout::Trf16 : TrfLayout::Trf2026;
    // What the reader gives always fits; an event that does not is told, not cut silently.
    for (const QString &loss : trfWriteLosses(event, chosen))
        print(stderr, QStringLiteral("%1: %2: %3\n").arg(AppInfo::commandName(), out, loss));
    // Read back before it is kept: whatever would read otherwise is told, never left unsaid.
    const QString difference = trfReadBackDifference(event, writeTrf(event, chosen));
    const QString failure = saveTrf(event, out, chosen);
    if (!failure.isEmpty()) {
        print(stderr, QStringLiteral("%1: %2\n").arg(AppInfo::commandName(), failure));
        return FileProblem;
    }
    for (const LineProblem &problem : event.problems) {
        print(stderr,
            TrfTexts::tr("%1: %2, linha %3: %4\n").arg(AppInfo::commandName(), in).arg(problem.line).arg(problem.what));
    }
    print(stdout,
        TrfTexts::tr("%1: %2, %3, em %4\n")
            .arg(out,
                TrfTexts::tr("%n jogador(es)", nullptr, int(event.players.size())),
                TrfTexts::tr("%n rodada(s)", nullptr, event.rounds),
                trf16 ? QStringLiteral("TRF16") : QStringLiteral("TRF-2026")));
    const bool withholds = std::any_of(
        event.problems.begin(), event.problems.end(), [](const LineProblem &problem) { return problem.withholds(); });
    if (!difference.isEmpty())
        print(stderr, QStringLiteral("%1: %2: %3\n").arg(AppInfo::commandName(), out, difference));
    if (withholds) {
        // Written all the same: the faulty lines go as they came, so nothing is made up.
        print(stderr,
            TrfTexts::tr("%1: %2: gravado com essas linhas como estavam; lido de novo, dá os mesmos problemas.\n")
                .arg(AppInfo::commandName(), out));
    }
    return withholds || !difference.isEmpty() ? FileProblem : 0;
}

} // namespace zul
