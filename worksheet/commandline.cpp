#include "commandline.h"

#include "appinfo.h"
#include "ratinglistcommands.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>
#include <cstdio>

namespace zul {

namespace {

constexpr int UsageError = 2;

QString usageLine()
{
    return QStringLiteral("Uso: %1 [opções]\n").arg(AppInfo::commandName());
}

QString helpText()
{
    return usageLine()
        + QStringLiteral("%1: calcula o seu novo rating FIDE depois de um torneio e traz um relógio de xadrez.\n"
                         "\n"
                         "Opções:\n"
                         "  -h, --help                      mostra esta ajuda e sai\n"
                         "  -v, --version                   mostra a versão e sai\n"
                         "  --import-rating-list ARQUIVO    importa a lista de ratings FIDE (.zip, .txt ou .xml)\n"
                         "                                  baixada do site da FIDE, sem abrir janela\n"
                         "  --find-player TEXTO             procura na lista importada um ID FIDE ou um nome\n"
                         "                                  e mostra um jogador por linha, separado por tabulações\n")
              .arg(AppInfo::title());
}

QString versionText()
{
    return QStringLiteral("%1 %2.%3.%4\n")
        .arg(AppInfo::commandName())
        .arg(AppInfo::major)
        .arg(AppInfo::minor)
        .arg(AppInfo::revision);
}

void print(std::FILE *stream, const QString &text)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
}

int usageError(const QString &problem)
{
    print(stderr,
        QStringLiteral("%1: %2\n").arg(AppInfo::commandName(), problem) + usageLine()
            + QStringLiteral("Veja '%1 --help'.\n").arg(AppInfo::commandName()));
    return UsageError;
}

} // namespace

std::optional<int> answerCommandLine(int argc, char *argv[])
{
    // A plain start has nothing to read.
    if (argc <= 1)
        return std::nullopt;

    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));

    QCommandLineParser parser;
    const QCommandLineOption help({ QStringLiteral("h"), QStringLiteral("help") }, QString());
    const QCommandLineOption version({ QStringLiteral("v"), QStringLiteral("version") }, QString());
    const QCommandLineOption importList(QStringLiteral("import-rating-list"), QString(), QStringLiteral("ARQUIVO"));
    const QCommandLineOption findPlayer(QStringLiteral("find-player"), QString(), QStringLiteral("TEXTO"));
    parser.addOption(help);
    parser.addOption(version);
    parser.addOption(importList);
    parser.addOption(findPlayer);

    if (!parser.parse(arguments)) {
        if (parser.unknownOptionNames().isEmpty())
            return usageError(parser.errorText());
        // Name the argument as it was typed: a short group such as "-hx" is reported whole.
        const QStringList known { QStringLiteral("-h"), QStringLiteral("--help"), QStringLiteral("-v"),
            QStringLiteral("--version"), QStringLiteral("--import-rating-list"), QStringLiteral("--find-player") };
        for (const QString &argument : arguments.mid(1)) {
            if (argument.startsWith(u'-') && !known.contains(argument))
                return usageError(QStringLiteral("opção desconhecida: %1").arg(argument));
        }
        return usageError(parser.errorText());
    }
    if (!parser.positionalArguments().isEmpty())
        return usageError(QStringLiteral("argumento inesperado: %1").arg(parser.positionalArguments().first()));
    if (parser.isSet(help)) {
        print(stdout, helpText());
        return 0;
    }
    if (parser.isSet(version)) {
        print(stdout, versionText());
        return 0;
    }
    if (parser.isSet(importList) || parser.isSet(findPlayer)) {
        if (parser.isSet(importList) && parser.isSet(findPlayer))
            return usageError(QStringLiteral("use --import-rating-list ou --find-player, não os dois"));
        // No window: the core application alone gives the user's data folder.
        QCoreApplication app(argc, argv);
        QCoreApplication::setApplicationName(AppInfo::title());
        if (parser.isSet(importList))
            return importRatingListCommand(parser.value(importList));
        return findPlayerCommand(parser.value(findPlayer));
    }
    return std::nullopt;
}

} // namespace zul
