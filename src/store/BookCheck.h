#pragma once

#include <QString>

// Whether a book file must be checked through (SQLite's quick_check, which
// reads every page: more than half a second for a million people) or is
// known to be as it was at its last clean check.
//
// A clean check is remembered by the file's identity and state: device and
// inode, size, modification and change times, the change counter in its
// header and the state of a "-wal" beside it. A book that no longer matches,
// or that was written so close to its check that a later write could share
// its timestamps, is checked again. The records live in memory, so that two
// connections in one run check a book once, and in a small file of the
// user's settings (keepRecordsIn) for later runs; HomeAd and the book itself
// are never touched.
namespace BookCheck {

// Where the programs keep their records between runs; empty: in memory only
// (the default, and what tests use).
void keepRecordsIn(const QString &file);
// The records' file in the folder of the settings file `settings`.
QString recordsBeside(const QString &settings);

// The book is known to be as it was at a clean full check.
bool knownClean(const QString &path);
// A full check of the book found it sound; `checkedSince` is when that check
// began (milliseconds since the epoch), so that a write during it is noticed.
void recordClean(const QString &path, qint64 checkedSince);
// The same for another fact about the whole file that costs a read of it
// (`fact`: a short name of its own, e.g. "uids"): known while the file stays
// as it was when the fact was last found to hold.
bool knownToHold(const QString &path, const QString &fact);
void recordHolds(const QString &path, const QString &fact, qint64 checkedSince);
// Forgets every record held in memory (tests).
void forget();
// The full checks this process has run: counted by the engine as it runs one.
void countFullCheck();
int fullChecks();

// What little can be seen of a file's soundness without reading it: its
// header and size. Empty when they look as SQLite writes them.
QString headerProblem(const QString &path);

} // namespace BookCheck
