#include "pairingcommands.h"

#include "appinfo.h"
#include "dutchpairing.h"
#include "pairingchecker.h"
#include "pairingrecords.h"
#include "pairingtask.h"
#include "tournamentgenerator.h"
#include "trfreader.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>
#include <cstdio>

namespace zul {

namespace {

struct PairingTexts {
    Q_DECLARE_TR_FUNCTIONS(zul::PairingCommands)
};

constexpr qint64 LargestFile = 64 * 1024 * 1024;

void print(std::FILE *stream, const QString &text)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
}

int refuse(const QString &path, const QString &why)
{
    print(stderr, QStringLiteral("%1: %2: %3\n").arg(AppInfo::commandName(), path, why));
    return 1;
}

// The event and the records a pairing needs, read from the same bytes.
struct ReadFile {
    tournament::TrfEvent event;
    pairing::PairingRecords records;
};

std::variant<ReadFile, QString> readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return PairingTexts::tr("não se abre: %1").arg(file.errorString());
    if (file.size() > LargestFile)
        return PairingTexts::tr("o arquivo passa de 64 MB.");
    const QByteArray bytes = file.readAll();
    tournament::TrfReading reading = tournament::readTrf(bytes);
    if (const auto *refusal = std::get_if<tournament::TrfRefusal>(&reading))
        return refusal->reason;
    pairing::PairingRecords records = pairing::readPairingRecords(std::get<tournament::TrfEvent>(reading), bytes);
    return ReadFile { std::get<tournament::TrfEvent>(std::move(reading)), std::move(records) };
}

QString boardsText(const pairing::RoundPairing &pairing)
{
    QStringList boards;
    for (const pairing::Board &board : pairing.boards)
        boards << QStringLiteral("%1-%2").arg(board.white).arg(board.black);
    if (pairing.bye != 0)
        boards << PairingTexts::tr("bye %1").arg(pairing.bye);
    return boards.join(u' ');
}

bool positiveNumber(const QString &text, int low, int high, int &value)
{
    bool ok = false;
    value = text.toInt(&ok);
    return ok && value >= low && value <= high;
}

} // namespace

int pairCommand(const QString &path)
{
    std::variant<ReadFile, QString> read = readFile(path);
    if (const QString *why = std::get_if<QString>(&read))
        return refuse(path, *why);
    const ReadFile &file = std::get<ReadFile>(read);
    std::variant<pairing::PairingTask, QString> task
        = pairing::buildTask(file.event, file.records, pairing::nextRound(file.event));
    if (const QString *why = std::get_if<QString>(&task))
        return refuse(path, *why);
    std::variant<pairing::RoundPairing, QString> paired = pairing::pairRound(std::get<pairing::PairingTask>(task));
    if (const QString *why = std::get_if<QString>(&paired))
        return refuse(path, *why);
    print(stdout, pairing::pairingText(std::get<pairing::RoundPairing>(paired)));
    return 0;
}

int checkPairingsCommand(const QString &path)
{
    std::variant<ReadFile, QString> read = readFile(path);
    if (const QString *why = std::get_if<QString>(&read))
        return refuse(path, *why);
    const ReadFile &file = std::get<ReadFile>(read);
    std::variant<pairing::PairingCheck, QString> checked = pairing::checkPairings(file.event, file.records);
    if (const QString *why = std::get_if<QString>(&checked))
        return refuse(path, *why);
    const pairing::PairingCheck &check = std::get<pairing::PairingCheck>(checked);
    if (check.differences.empty()) {
        print(stdout, PairingTexts::tr("%n rodada(s), todas como as regras as dão\n", nullptr, check.rounds));
        return 0;
    }
    for (const pairing::RoundDifference &difference : check.differences) {
        print(stdout, PairingTexts::tr("rodada %1\n").arg(difference.round));
        print(stdout, PairingTexts::tr("  no arquivo: %1\n").arg(boardsText(difference.inFile)));
        if (!difference.why.isEmpty())
            print(stdout, PairingTexts::tr("  pelas regras: %1\n").arg(difference.why));
        else
            print(stdout, PairingTexts::tr("  pelas regras: %1\n").arg(boardsText(difference.rules)));
    }
    return 1;
}

int generateCommand(const QString &path, const QString &players, const QString &rounds, const QString &seed)
{
    pairing::GeneratorSettings settings;
    if (!positiveNumber(players, 2, 9999, settings.players))
        return refuse(path, PairingTexts::tr("--players pede um número de 2 a 9999 (as colunas do número inicial)."));
    if (!positiveNumber(rounds, 1, 120, settings.rounds))
        return refuse(path, PairingTexts::tr("--rounds pede um número de 1 a 120."));
    if (!seed.isEmpty()) {
        bool ok = false;
        settings.seed = seed.toULongLong(&ok);
        if (!ok)
            return refuse(path, PairingTexts::tr("--seed pede um número inteiro."));
    }
    std::variant<QByteArray, QString> made = pairing::generateTournament(settings);
    if (const QString *why = std::get_if<QString>(&made))
        return refuse(path, *why);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(std::get<QByteArray>(made)) < 0 || !file.commit())
        return refuse(path, PairingTexts::tr("não se grava: %1").arg(file.errorString()));
    return 0;
}

} // namespace zul
