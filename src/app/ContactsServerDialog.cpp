/*
 * A modal dialog that links the open book to one CardDAV address book, undoes that link, and sets
 * the sync interval. The constructor builds the form, a book list and a certificate fingerprint
 * with a trust box, keeping the last three hidden, then showLink shows the book's current link.
 * Link reads the form and calls SyncLink::link. If a certificate is refused, its fingerprint is
 * kept in m_fingerprint and trusted on a later click once the box is ticked. If several books come
 * back, the list waits for a pick and a second Link. On success the password goes to the keyring
 * and the dialog is accepted. The caller reads minutes(), linkedAnew(), unlinked() and notice()
 * after exec.
 */
#include "app/ContactsServerDialog.h"

#include "platform/Platform.h"
#include "platform/VarnelError.h"
#include "store/BookConnection.h"
#include "sync/DavClient.h"
#include "sync/SyncEngine.h"
#include "sync/SyncPasswords.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

ContactsServerDialog::ContactsServerDialog(BookConnection &book, int minutes, QWidget *parent)
    : QDialog(parent), m_book(book)
{
    setObjectName(QStringLiteral("fmContactsServer"));
    setWindowTitle(tr("Contacts Server"));
    setModal(true);

    m_linkLabel = new QLabel(this);
    m_linkLabel->setObjectName(QStringLiteral("csLink"));
    m_linkLabel->setWordWrap(true);
    m_linkLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);

    m_addressEdit = new QLineEdit(this);
    m_addressEdit->setObjectName(QStringLiteral("csAddress"));
    m_addressEdit->setPlaceholderText(tr("cloud.example.org, or the address book's own address"));
    m_userEdit = new QLineEdit(this);
    m_userEdit->setObjectName(QStringLiteral("csUser"));
    m_passwordEdit = new QLineEdit(this);
    m_passwordEdit->setObjectName(QStringLiteral("csPassword"));
    m_passwordEdit->setEchoMode(QLineEdit::Password);
    m_minutesBox = new QSpinBox(this);
    m_minutesBox->setObjectName(QStringLiteral("csMinutes"));
    // Up to one day (1440 minutes); 0 shows the special text instead of a number.
    m_minutesBox->setRange(0, 24 * 60);
    m_minutesBox->setSuffix(tr(" minutes"));
    m_minutesBox->setSpecialValueText(tr("only when asked"));
    m_minutesBox->setValue(minutes);

    auto *form = new QFormLayout;
    form->addRow(tr("&Server:"), m_addressEdit);
    form->addRow(tr("&User name:"), m_userEdit);
    form->addRow(tr("&Password:"), m_passwordEdit);
    form->addRow(tr("Sync &every:"), m_minutesBox);

    m_bookList = new QListWidget(this);
    m_bookList->setObjectName(QStringLiteral("csBooks"));
    // Shown only when a server answers with more than one address book; linkBook then takes the
    // URL from the current item.
    m_bookList->setVisible(false);

    m_fingerprintLabel = new QLabel(this);
    m_fingerprintLabel->setObjectName(QStringLiteral("csFingerprint"));
    m_fingerprintLabel->setWordWrap(true);
    m_fingerprintLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // The fingerprint and the trust box stay hidden until a link attempt fails on a certificate
    // the system refuses.
    m_fingerprintLabel->setVisible(false);
    m_trustBox = new QCheckBox(tr("&Trust this certificate, and only this one"), this);
    m_trustBox->setObjectName(QStringLiteral("csTrust"));
    m_trustBox->setVisible(false);

    m_messageLabel = new QLabel(this);
    m_messageLabel->setObjectName(QStringLiteral("csMessage"));
    m_messageLabel->setWordWrap(true);
    m_messageLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto *buttons = new QDialogButtonBox(this);
    m_linkButton = buttons->addButton(tr("&Link"), QDialogButtonBox::ActionRole);
    m_linkButton->setObjectName(QStringLiteral("csLinkButton"));
    m_unlinkButton = buttons->addButton(tr("U&nlink"), QDialogButtonBox::ActionRole);
    m_unlinkButton->setObjectName(QStringLiteral("csUnlinkButton"));
    // Close uses AcceptRole and accept(), so the dialog ends accepted whether or not anything was
    // linked; the caller looks at linkedAnew and unlinked instead.
    m_closeButton = buttons->addButton(tr("Close"), QDialogButtonBox::AcceptRole);
    m_closeButton->setObjectName(QStringLiteral("csCloseButton"));
    m_linkButton->setDefault(true);
    connect(m_linkButton, &QPushButton::clicked, this, &ContactsServerDialog::linkBook);
    connect(m_unlinkButton, &QPushButton::clicked, this, &ContactsServerDialog::unlinkBook);
    connect(m_closeButton, &QPushButton::clicked, this, &QDialog::accept);
    // A double-click on a listed book links with it at once, because linkBook prefers the list's
    // current item while the list is visible.
    connect(m_bookList, &QListWidget::itemDoubleClicked, this, &ContactsServerDialog::linkBook);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_linkLabel);
    layout->addLayout(form);
    layout->addWidget(m_bookList);
    layout->addWidget(m_fingerprintLabel);
    layout->addWidget(m_trustBox);
    layout->addWidget(m_messageLabel);
    layout->addStretch(1);
    layout->addWidget(buttons);
    resize(520, sizeHint().height());
    // Fills the link text and the unlink button's state, and prefills the server and user name
    // from an existing link.
    showLink();
}

int ContactsServerDialog::minutes() const
{
    return m_minutesBox->value();
}

void ContactsServerDialog::say(const QString &text, bool problem)
{
    m_messageLabel->setText(text);
    // An empty style sheet resets the label to its normal look after a problem was shown.
    m_messageLabel->setStyleSheet(problem ? QStringLiteral("color: #b00020") : QString());
}

void ContactsServerDialog::showLink()
{
    SyncLink::Info link;
    try {
        // A book whose link cannot be read is shown as unlinked: the error is dropped and the
        // default Info keeps an empty bookUrl.
        link = SyncLink::of(m_book);
    } catch (const VarnelError &) {
    }
    if (link.bookUrl.isEmpty()) {
        m_linkLabel->setText(tr("This book is not linked to a contacts server."));
    } else {
        m_linkLabel->setText(tr("This book is linked to %1 as %2.")
                                 .arg(QUrl(link.bookUrl).toDisplayString(QUrl::RemoveUserInfo), link.user));
        // Only empty fields are prefilled, so what the user typed survives the calls made after a
        // link or unlink.
        if (m_addressEdit->text().isEmpty())
            m_addressEdit->setText(link.server);
        if (m_userEdit->text().isEmpty())
            m_userEdit->setText(link.user);
    }
    m_unlinkButton->setEnabled(!link.bookUrl.isEmpty());
}

void ContactsServerDialog::linkBook()
{
    QString address = m_addressEdit->text().trimmed();
    const QString user = m_userEdit->text().trimmed();
    // With the list shown, the picked book's fully encoded URL replaces the typed address; the
    // user name still comes from its field.
    if (m_bookList->isVisible() && m_bookList->currentItem())
        address = m_bookList->currentItem()->data(Qt::UserRole).toString();
    if (address.isEmpty() || user.isEmpty()) {
        say(tr("Give the server's address and your user name on it."), true);
        return;
    }
    // Outside any try: a VarnelError from reading the link leaves this slot without a message in
    // the dialog.
    const SyncLink::Info before = SyncLink::of(m_book);
    QString password = m_passwordEdit->text();
    // A blank password falls back to the kept one, but only for the same user on the current link;
    // the keyring entry is keyed by user and book URL.
    if (password.isEmpty() && !before.bookUrl.isEmpty() && before.user == user)
        password = SyncPasswords::find(SyncPasswords::entry(user, before.bookUrl));
    if (password.isEmpty()) {
        say(tr("Give your password on the server."), true);
        return;
    }
    // Only the certificate the user was shown and said to trust, or the one
    // the link already trusts.
    const QString fingerprint =
        m_trustBox->isVisible() && m_trustBox->isChecked() ? m_fingerprint : before.fingerprint;

    // A local client: after a failure, its refusedFingerprint() tells a certificate refusal apart
    // from any other error.
    DavClient client;
    client.setCredentials(user, password);
    QList<DavClient::AddressBook> books;
    say(tr("Looking for your address books..."), false);
    m_linkButton->setEnabled(false);
    QApplication::setOverrideCursor(Qt::BusyCursor);
    QString error;
    try {
        books = SyncLink::link(m_book, client, address, user, fingerprint, false);
    } catch (const VarnelError &e) {
        error = e.message();
    }
    // The error is caught into a string above, so the cursor and the button are always restored
    // before any return below.
    QApplication::restoreOverrideCursor();
    m_linkButton->setEnabled(true);
    if (!error.isEmpty()) {
        const QString refused = client.refusedFingerprint();
        if (!refused.isEmpty()) {
            m_fingerprint = refused;
            m_fingerprintLabel->setText(
                tr("The server's certificate is not one the system trusts. Its SHA-256 fingerprint is\n%1\n"
                   "Trust it only if the server's owner confirms this fingerprint.").arg(refused));
            m_fingerprintLabel->setVisible(true);
            // The box is unchecked after each refusal, so a newly shown fingerprint is trusted
            // only after a fresh tick on the next Link click.
            m_trustBox->setChecked(false);
            m_trustBox->setVisible(true);
            say(tr("Not linked: the server's certificate is not trusted."), true);
        } else {
            say(tr("Not linked: %1").arg(error), true);
        }
        return;
    }
    // With several books the dialog stays open. Each item shows "name (url)" without user info, or
    // the bare URL when there is no name. It stores the fully encoded URL for the next Link.
    if (books.size() > 1) {
        m_bookList->clear();
        for (const DavClient::AddressBook &b : books) {
            const QString url = b.url.toString(QUrl::FullyEncoded);
            auto *item = new QListWidgetItem(
                b.name.isEmpty() ? b.url.toDisplayString(QUrl::RemoveUserInfo)
                                 : tr("%1 (%2)").arg(b.name, b.url.toDisplayString(QUrl::RemoveUserInfo)),
                m_bookList);
            item->setData(Qt::UserRole, url);
        }
        m_bookList->setCurrentRow(0);
        m_bookList->setVisible(true);
        say(tr("The server holds %1 address books: pick the one to keep in step with this book, "
               "then Link.").arg(books.size()), false);
        return;
    }
    // The link is read again for the book URL that SyncLink::link stored, so the password's
    // keyring entry matches the link now in the book.
    const SyncLink::Info now = SyncLink::of(m_book);
    // When no keyring takes the password, the notice carries SyncPasswords::keyringProblem() for
    // the caller to show.
    if (SyncPasswords::keep(SyncPasswords::entry(user, now.bookUrl), password))
        m_notice = tr("The password is kept in the desktop's keyring.");
    else
        m_notice = tr("No keyring took the password (%1): it is kept until Varnel closes and asked "
                      "again at the next start.").arg(SyncPasswords::keyringProblem());
    m_passwordEdit->clear();
    m_bookList->setVisible(false);
    m_fingerprintLabel->setVisible(false);
    m_trustBox->setVisible(false);
    // The later of a link and an unlink in one session wins: each action sets its own flag and
    // clears the other.
    m_linkedAnew = true;
    m_unlinked = false;
    showLink();
    say(tr("Linked. %1").arg(m_notice), false);
    accept();
}

void ContactsServerDialog::unlinkBook()
{
    const SyncLink::Info link = SyncLink::of(m_book);
    if (link.bookUrl.isEmpty())
        return;
    // Nothing is unlinked unless the user confirms; the message names the server without its user
    // info.
    if (!Platform::dialogs().askYesNo(
            this, MsgKind::Confirm,
            tr("Unlink this book from %1? Its people stay in the book, and on the server.")
                .arg(QUrl(link.bookUrl).toDisplayString(QUrl::RemoveUserInfo))))
        return;
    // The password is forgotten under the old link's user and URL, which were read before the link
    // is removed.
    SyncLink::unlink(m_book);
    SyncPasswords::forget(SyncPasswords::entry(link.user, link.bookUrl));
    m_unlinked = true;
    m_linkedAnew = false;
    showLink();
    say(tr("Unlinked."), false);
}
