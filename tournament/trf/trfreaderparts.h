#pragma once

// The reader's parts, shared by the files that read a line and the one that checks the lines
// against each other; not for use outside the reader.

#include "trfevent.h"
#include "trfreader.h"

#include <QByteArrayView>
#include <QCoreApplication>
#include <QString>
#include <optional>
#include <vector>

namespace zul::tournament::reader {

// The texts the window shows; the command line, which runs before any translation is installed,
// writes them as they are.
struct ReaderTexts {
    Q_DECLARE_TR_FUNCTIONS(zul::tournament::TrfReader)
};

// Columns of the player record, counted from 1 as FIDE's description counts them.
inline constexpr int RankFrom = 5, RankTo = 8;
inline constexpr int SexAt = 10;
inline constexpr int TitleFrom = 11, TitleTo = 13;
inline constexpr int NameFrom = 15, NameTo = 47;
inline constexpr int RatingFrom = 49, RatingTo = 52;
inline constexpr int FederationFrom = 54, FederationTo = 56;
inline constexpr int IdFrom = 58, IdTo = 68;
inline constexpr int BirthFrom = 70, BirthTo = 79;
inline constexpr int PointsFrom = 81, PointsTo = 84;
inline constexpr int PlaceFrom = 86, PlaceTo = 89;
inline constexpr int FirstRoundAt = 92;
inline constexpr int RoundWidth = 10;
// Within a round block: the opponent in its first four columns, the colour in the sixth, the
// result in the eighth.
inline constexpr int ColourOffset = 5;
inline constexpr int ResultOffset = 7;

inline const QString Results = QStringLiteral("1=0+-WDLHFUZ");
inline constexpr char Unreadable = '*';
inline constexpr char Pending = '?';

// Bounds that keep a hostile file's shape from deciding the memory: no event has more rounds, a
// line past its last round holds nothing the report reads, and past so many problems the rest are
// counted in one.
inline constexpr int MaxRounds = 120;
inline constexpr std::size_t MaxPlayers = 10000;
// A starting rank in the four columns the player record and the pairing records give it.
inline constexpr int MaxRank = 9999;
inline constexpr int LongestLine = FirstRoundAt - 1 + RoundWidth * MaxRounds;
inline constexpr int MaxRoundProblemsPerLine = 3;
// Below this rating a junior's K is 40 (see the report's K).
inline constexpr int JuniorKBelow = 2300;
inline constexpr std::size_t MaxProblems = 1000;
// The 132 record puts each round's date where the player records put that round.
inline constexpr int DateWidth = 8;

QString columns(const QString &row, int from, int to);
QString field(const QString &row, int from, int to);
QChar at(const QString &row, int column);
bool allDigits(const QString &text);
// The first run of exactly four digits: the year of "1990/01/01", "01.01.1990" or "1990".
int yearIn(const QString &text);
// A line in characters: UTF-8 where the bytes are valid UTF-8, otherwise the Windows code page
// over Latin-1, which reads any byte, so that no name ever shows a replacement character.
QString decoded(QByteArrayView bytes);
// The rating and its neighbours stand where the description puts them.
bool aligned(const QString &row);
QString quoted(const QString &text);
// "W", "white1", "B", "black1": the first player's colour in the first round, '-' for anything else.
char initialColour(const QString &text);

// One line of the file, its end not included: lines end with LF, CRLF or a CR alone, as the TRF
// layout itself ends them.
struct RawLine {
    QByteArrayView text;
    QByteArrayView rest;
};
RawLine nextLine(QByteArrayView bytes);
// The text without the byte-order marks before it: a file saved with one starts so, and files
// joined into one carry theirs at the start of a line, where they are no text.
QByteArrayView withoutByteOrderMarks(QByteArrayView text);
bool isUtf16(const QByteArray &bytes);

struct PendingPlayer {
    TrfPlayer player;
    std::vector<int> badRounds; // indexes
    std::size_t lineProblem = 0; // the line's own problem, when badRounds is not empty
};

class Reader {
public:
    TrfReading read(const QByteArray &bytes, TrfPlayers players);

private:
    void readHeader(const QString &code, const QString &row);
    void readPlayer(int line, const QString &row, qsizetype cutBytes);
    // Reads the line and keeps it as written (`asRead`, before any realignment by bytes) where it
    // could not be read whole, so that written again in UTF-8 it reads the same (trfrecords.cpp).
    void readWholePlayer(int line, const QString &row, qsizetype cutBytes, const QString &asRead);
    void readRecord(int line, QByteArrayView code, const QString &row);
    void keepRecord(const QString &row);
    void checkRecordCode(int line, QByteArrayView code, const QString &row);
    // The 240 and ZRT records (trfrecords.cpp); false for a shape they do not have.
    bool readAbsence(const QString &row);
    bool readRate(const QString &row);
    std::optional<RoundEntry> readRound(const QString &row, int round, QString &problem) const;
    void crossCheck();
    void checkPoints();
    std::size_t problem(int line, const QString &what, std::vector<int> touched,
        LineProblem::Effect effect = LineProblem::Effect::Withholds);
    void closeOverflow();

    TrfEvent m_event;
    std::vector<PendingPlayer> m_pending;
    int m_firstLine = 0;
    std::size_t m_overflowed = 0; // problems counted in the last one, past the bound
    bool m_recordsDropped = false; // past the bound of records kept as written
    bool m_headerRead = false; // any header record
    int m_announcedAsWritten = 0; // XXR as the file writes it, before MaxRounds bounds it
};

} // namespace zul::tournament::reader
