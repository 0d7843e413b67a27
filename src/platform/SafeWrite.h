#pragma once

#include <QByteArray>
#include <QString>

// Writing a file the program keeps (the settings, the county list, a letter)
// without ever writing into a file that is not the program's to change.
//
// The bytes go into a new temporary file beside the target, which then takes
// the target's place by a rename, so a failed write leaves the old file whole
// and nothing is ever written into an existing file: a link or a hard link in
// the target's place is replaced, never written through. Before that, the
// target is checked: a file of another user is refused, and so is a symbolic
// link unless the caller lets the user's own links be followed.
namespace SafeWrite {

enum class Links {
    // A file known by a fixed name (the settings, the county list): a link in
    // its place is refused, as the user never chose where it points.
    Refuse,
    // A file the user named (a letter chosen in a save dialog): a link of the
    // user's own to a regular file of the user's own is followed, and the file
    // it points to is replaced, so the link stays; any other link is refused.
    FollowOwn,
};

enum class Folders {
    // A new file may be made in any folder the system lets the program write.
    Any,
    // A new file is made only in a folder of the user running the program, so
    // that a program run by root with another user's home never leaves files
    // there that their owner cannot change.
    Own,
};

enum class Problem {
    None,
    Link,           // a symbolic link that is not followed
    OtherUser,      // the file (or the link) belongs to another user
    OtherUserFolder, // a new file in a folder of another user (Folders::Own)
    NotAFile,       // a folder, a device or the like
    ReadOnly,       // the file exists and the user made it read-only
    NoFolder,       // its folder does not exist
    CannotCreate,   // the temporary file could not be made (the folder is read-only)
    WriteFailed,    // it could not be written whole or renamed into place
};

struct Result
{
    Problem problem = Problem::None;
    // The link's target for Link, the owner's name for OtherUser and
    // OtherUserFolder.
    QString detail;
    bool ok() const { return problem == Problem::None; }
    // A sentence for the user saying why, for the problems a plain "cannot
    // write" does not explain (Link, OtherUser, OtherUserFolder); else empty.
    QString reason() const;
};

// Whether `path` may be written, and which file a write replaces (the link's
// target where an own link is followed) in `writtenPath` when given.
Result check(const QString &path, Links links, Folders folders, QString *writtenPath = nullptr);

// Checks as above, then writes `bytes` in place of the file. A file replaced
// keeps its permission bits; a new one gets the usual ones (0666 less umask).
Result write(const QString &path, const QByteArray &bytes, Links links, Folders folders);

} // namespace SafeWrite
