#pragma once

#include <QDialog>

class BookConnection;
class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;

// File > "Contacts Server...": links the book to one address book on a
// CardDAV server (a bare host name is looked up as RFC 6764 says; a server
// with several address books lists them, and the user picks one), undoes a
// link, and sets how often a linked book is synced. A certificate the
// system does not trust is refused with its SHA-256 fingerprint shown; the
// user may trust that one certificate, which is kept with the link. The
// password goes to the desktop's keyring (SyncPasswords), never into the
// book or the settings.
class ContactsServerDialog : public QDialog
{
    Q_OBJECT
public:
    ContactsServerDialog(BookConnection &book, int minutes, QWidget *parent = nullptr);

    // Minutes between syncs while a linked book is open; 0: only when asked.
    int minutes() const;
    // The book was linked anew (true) or unlinked since the dialog opened.
    bool linkedAnew() const { return m_linkedAnew; }
    bool unlinked() const { return m_unlinked; }
    // What the user should know of where the password is kept, after a link.
    QString notice() const { return m_notice; }

private:
    void showLink();
    void linkBook();
    void unlinkBook();
    void say(const QString &text, bool problem);

    BookConnection &m_book;
    QLabel *m_linkLabel, *m_messageLabel, *m_fingerprintLabel;
    QLineEdit *m_addressEdit, *m_userEdit, *m_passwordEdit;
    QListWidget *m_bookList;
    QCheckBox *m_trustBox;
    QSpinBox *m_minutesBox;
    QPushButton *m_linkButton, *m_unlinkButton, *m_closeButton;
    QString m_fingerprint; // of the certificate last refused
    bool m_linkedAnew = false, m_unlinked = false;
    QString m_notice;
};
