#pragma once

#include <QString>

// Save As: a copy of an address book made by the engine itself, so that
// another program writing the book at that moment cannot leave a torn copy.
// The copy is made beside the destination under a passing name, checked
// (sound pages, a table HomeAd) and only then put in the destination's place;
// a failure leaves the destination as it was and no passing file behind.
//
// `destination` is a full path of a file (the caller resolves folders).
// Raises VarnelError: "Cannot open file <source>", "Cannot create file
// <destination>", "'<source>' is in use by another program; try again", or a
// plain sentence for a full disk or a damaged source.
void CopyBook(const QString &source, const QString &destination);

// A new address book made from a blank one and filled under a passing name
// beside its target; the target appears only when place() has checked the
// book whole. A copy stopped half-way (an error, Ctrl+C, a killed program)
// leaves no book that looks whole, and the same copy can simply be run again.
class NewBook
{
public:
    // Raises VarnelError when the target exists already or the blank book
    // cannot be copied.
    NewBook(const QString &target, const QString &blankBook);
    ~NewBook();
    NewBook(const NewBook &) = delete;
    NewBook &operator=(const NewBook &) = delete;

    // The file to fill.
    QString passingName() const { return m_passing; }
    // Checks the filled book (it reads back whole and holds HomeAd) and puts
    // it at the target, never over a file that appeared there meanwhile.
    void place();

private:
    QString m_target;
    QString m_passing;
    bool m_placed = false;
};
