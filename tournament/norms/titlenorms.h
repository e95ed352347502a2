#pragma once

// FIDE's title norms (GM, IM, WGM, WIM) under the Title Regulations in force since 1 January 2024
// (Handbook B.01): the performance Rp = Ra + dp over a set of games, and a norm's requirements as
// one table. Each row names its article and judges a set of games with a function that answers
// whether it holds and why, so a verdict explains itself; the window, the command line, the PDF
// and the tests read the same rows. What the file leaves unclear (a title that is no title, a
// federation or an opponent's line missing) makes a requirement unknown, never held. The regulations' own text was not
// at hand: the articles are numbered, and the rules read, as public readings of chapter B012024 give them
// (1.4.1a-f, 1.4.2a-c, 1.4.3-1.4.9, 1.7).

#include <QString>
#include <array>
#include <span>
#include <vector>

namespace zul::tournament {

enum class NormType { GM, IM, WGM, WIM };
constexpr std::array<NormType, 4> AllNormTypes { NormType::GM, NormType::IM, NormType::WGM, NormType::WIM };

enum class Title { None, GM, IM, WGM, FM, WIM, CM, WFM, WCM, Unknown };

// The title as a report file writes it, in any case: the full code (GM, WFM) or the rating
// list's short one (g, wf). Blank is no title; anything else is Unknown.
Title titleFromText(const QString &text);
QString titleCode(Title title);
QString normCode(NormType type);

struct NormThresholds {
    NormType type;
    int performance; // Rp at least
    int average; // Ra at least
    int ratingFloor; // the lowest-rated opponent is raised to it
};
const NormThresholds &normThresholds(NormType type);

// Whether a title counts as the norm's title or a higher one, and as a title at all for the
// titled opponents' share (CM and WCM do not).
bool titleAtLeast(Title title, NormType type);
bool countsAsTitled(Title title);

enum class Holds { Yes, No, Unknown };

// How the event was paired (the event's one decision of it): a round robin (all-play-all, its
// pairings set in advance) changes which games a norm may leave out (1.4.1e, 1.4.1f) and which it
// may not count (1.4.2b).
enum class Pairing { Swiss, RoundRobin };

// One round of the player, with what the file says of the opponent.
struct NormGame {
    int round = 0; // from 1
    char result = 'Z'; // as RoundEntry::result; '?' is a round paired and not yet played
    int opponentRank = 0;
    bool opponentKnown = false; // the opponent's line is in the file and was read
    QString opponentName;
    QString opponentTitleText; // as written
    Title opponentTitle = Title::None;
    QString opponentFederation; // upper case; empty: not given
    int opponentRating = 0; // 0: unrated
    // Unrated, and scored nothing over the board against rated opponents: in a round robin the
    // game is no game for the norm (1.4.2b).
    bool opponentScorelessUnrated = false;

    bool played() const { return result == '1' || result == '0' || result == '='; }
    bool pending() const { return result == '?'; }
    int scoreHalves() const { return result == '1' ? 2 : result == '=' ? 1 : 0; }
    bool operator==(const NormGame &) const = default;
};

struct NormPlayer {
    int rank = 0;
    QString name;
    QString titleText;
    Title title = Title::None;
    QString federation; // upper case; empty: not given
    QString sex; // as written
    int rating = 0;
    std::vector<NormGame> games; // every round, in order
    int eventRounds = 0; // the rounds the event has (announced, else those in the file)
    Pairing pairing = Pairing::Swiss;
    QString pairingSource; // how the pairing was decided, for the explanation
    // 1.4.3d: a Swiss whose every round had at least 20 rated players from outside the host
    // federation, of three federations, ten of them GM, IM, WGM or WIM, spares its players the
    // federation rules (1.4.3, 1.4.4). Not in a round robin.
    Holds foreignExemption = Holds::No;
    QString foreignExemptionText;

    // A verdict is a function of these alone: an unchanged player keeps the verdicts judged before.
    bool operator==(const NormPlayer &) const = default;
};

// Unrated opponents count at this rating.
constexpr int UnratedOpponent = 1400;
constexpr int MinimumGames = 9;
// A norm counts for a title as this many games at most, however long the event (1.7).
constexpr int MostGamesCounted = 13;
// A federation code that is no federation: FIDE's own players.
inline const QString FidFederation = QStringLiteral("FID");

// The tallies of one set of played games for one norm type; every requirement reads them.
struct NormCounts {
    NormType type = NormType::GM;
    int games = 0;
    int pointsHalves = 0;
    int forfeits = 0; // of the player's rounds left out: won or lost without play
    int byes = 0;
    int notRated = 0; // games of less than a move
    bool playerFederationKnown = false;
    int ownFederation = 0;
    int fid = 0;
    int federationMissing = 0;
    int foreignFederations = 0; // distinct, FID and the player's own left out
    int federationsKnown = 0; // distinct, FID left out
    int largestFederation = 0; // opponents from any one federation, the player's own included
    QString largestFederationCode;
    int opponents = 0; // distinct: a double round robin meets each twice
    int titled = 0; // opponents, not games (1.4.5)
    int atNormTitle = 0;
    int titleUnknown = 0;
    int opponentsUnknown = 0; // lines missing: rating, title and federation all unknown
    int unrated = 0;
    long long ratingSum = 0; // after the floor
    int raisedRound = 0; // the (first) game whose opponent was raised to the floor, 0 for none
    int raisedFrom = 0;
    int ra = 0;
    int p = 0; // hundredths
    int dp = 0;
    int rp = 0;
    // 1.4.1c: in a nine-round event, eight games and a pairing-allocated bye or a forfeit win in
    // the other round count as nine; the round of that bye or forfeit, 0 when it does not apply.
    int creditedRound = 0;
    char creditedResult = 0;
    Pairing pairing = Pairing::Swiss;
    QString pairingSource;
    int scorelessLeftOut = 0; // round robin: games against unrated opponents who scored nothing
    int roundsToPlay = 0; // round robin: scheduled rounds not yet played, each of which counts
    int eventRounds = 0;
    Holds foreignExemption = Holds::No; // 1.4.3d, as the reading of the event allows it
    QString foreignExemptionText;
    int forfeitAsLoss = 0; // 1.4.2c: the last round, won by forfeit, counted as a game lost; 0: none
    int pointsAbove = 0; // whole points above the least score that gives the norm (1.4.1d)
    int countsAsGames = 0; // games the norm counts for a title (1.4.1c, 1.4.1d, at most 13 by 1.7); 0: no norm

    int gamesCounted() const { return creditedRound ? games + 1 : games; }
};

// Counts the games for the norm; floor false leaves the ratings as they are (the plain Rp).
NormCounts countGames(
    const NormPlayer &player, std::span<const NormGame *const> games, NormType type, bool floor = true);

struct Finding {
    Holds held = Holds::Unknown;
    QString article;
    QString reason;
};

struct NormRequirement {
    const char *code;
    const char *name; // QT_TRANSLATE_NOOP("zul::tournament::TitleNorms", ...)
    const char *article;
    Holds (*test)(const NormCounts &counts);
    QString (*explain)(const NormCounts &counts, Holds held);
};
const std::vector<NormRequirement> &normRequirements();
QString requirementName(const NormRequirement &requirement);
Finding judge(const NormRequirement &requirement, const NormCounts &counts);

// Empty when an event of this many rounds can give nine games; else why it gives no norm (1.4.1a).
// 0 rounds: not known, no reason.
QString tooFewRounds(int eventRounds);

// Whether the player may seek this norm at all: a title below it, and a woman for WGM and WIM.
Finding eligibility(const NormPlayer &player, NormType type);

struct NormVerdict {
    NormType type = NormType::GM;
    Finding eligible;
    Holds made = Holds::No;
    std::vector<int> rounds; // the games judged: those that give the norm, when it is made
    std::vector<int> leftOut; // rounds played and left out of them
    std::vector<int> notCounted; // round robin: games against scoreless unrated opponents (1.4.2b)
    NormCounts counts;
    std::vector<Finding> findings; // one a row of normRequirements()
    // With a round still to play and the norm not yet made: what its result must be
    // (a win, a draw or any), empty when even a win does not give it.
    enum class Need { None, Nothing, Draw, Win } next = Need::None;
    int nextRound = 0; // 0: no round to play
    // When even a win does not give it: the first requirement that fails with that win.
    int nextFailing = -1;
    Finding nextFinding;

    // The search stopped at the event's budget before trying every choice of wins left out.
    bool searchCut = false;

    // The first requirement that does not hold, -1 for none.
    int firstFailing() const;
};

// The games the searches of one event may tally, every player and norm together, so that the
// whole verdict of any file within the reader's bounds takes about a second at most. Past it a
// search judges only the sets that need no choice of wins, and its verdict says it was cut.
class SearchBudget {
public:
    static constexpr long long WholeEvent = 250'000'000;
    explicit SearchBudget(long long games = WholeEvent)
        : m_left(games)
    {
    }
    // Takes the games a set tallies; false, taking nothing, once they are no longer there.
    bool spend(long long games)
    {
        if (games > m_left) {
            ++m_refusals;
            return false;
        }
        m_left -= games;
        return true;
    }
    long long left() const { return m_left; }
    // The spends refused so far: a verdict reached past one depends on what the others took first.
    int refusals() const { return m_refusals; }

private:
    long long m_left;
    int m_refusals = 0;
};

// Judges every set the rules allow: all the games played, the games up to any round once at
// least nine were played (the later ones left out), and either of those without some of the
// games won. A made norm names the largest set that gives it. Without a budget, each search is
// bounded on its own.
NormVerdict judgeNorm(const NormPlayer &player, NormType type, SearchBudget *budget = nullptr);

// The norm types the player could seek, in order: those the player's title is below, WGM and
// WIM for women only; a title or sex that cannot be read keeps the norms it might allow.
std::vector<NormType> normTypesFor(const NormPlayer &player);

// Rp over every game played, the unrated opponents at 1400 and no floor; 0 without games.
NormCounts plainPerformance(const NormPlayer &player);

QString needText(NormVerdict::Need need);

} // namespace zul::tournament
