#include "sync/SyncEngine.h"

#include "exchange/BookRecord.h"
#include "exchange/VCard.h"
#include "platform/VarnelError.h"
#include "sync/CardPatch.h"
#include "sync/SyncBook.h"

#include <QCoreApplication>
#include <QLocale>
#include <QSet>
#include <QUuid>

using namespace AddressFields;
using CardPatch::Fields;

namespace {

QString tr(const char *text, const char *disambiguation = nullptr, int n = -1)
{
    return QCoreApplication::translate("SyncEngine", text, disambiguation, n);
}

QString who(const Fields &f)
{
    QStringList n;
    for (int i : {Firstname, Midname, Surname})
        if (!f[size_t(i)].isEmpty())
            n << f[size_t(i)];
    if (n.isEmpty() && !f[Workplace].isEmpty())
        return f[Workplace];
    return n.isEmpty() ? tr("(no name)") : n.join(' ');
}

QString fieldLabel(int field)
{
    static const char *const labels[StoredCount] = {
        QT_TRANSLATE_NOOP("SyncEngine", "Surname"),   QT_TRANSLATE_NOOP("SyncEngine", "Middle name"),
        QT_TRANSLATE_NOOP("SyncEngine", "First name"), QT_TRANSLATE_NOOP("SyncEngine", "Address 1"),
        QT_TRANSLATE_NOOP("SyncEngine", "Address 2"), QT_TRANSLATE_NOOP("SyncEngine", "Village"),
        QT_TRANSLATE_NOOP("SyncEngine", "Town"),      QT_TRANSLATE_NOOP("SyncEngine", "County"),
        QT_TRANSLATE_NOOP("SyncEngine", "Postcode"),  QT_TRANSLATE_NOOP("SyncEngine", "Country"),
        QT_TRANSLATE_NOOP("SyncEngine", "Telephone"), QT_TRANSLATE_NOOP("SyncEngine", "Mobile"),
        QT_TRANSLATE_NOOP("SyncEngine", "E-mail"),    QT_TRANSLATE_NOOP("SyncEngine", "Birthday"),
        QT_TRANSLATE_NOOP("SyncEngine", "Notes"),     QT_TRANSLATE_NOOP("SyncEngine", "Workplace"),
        QT_TRANSLATE_NOOP("SyncEngine", "Work telephone"), QT_TRANSLATE_NOOP("SyncEngine", "Flag"),
        QT_TRANSLATE_NOOP("SyncEngine", "Flag 2")};
    return tr(labels[field]);
}

struct Merged
{
    Fields fields;
    QStringList conflicts; // field labels
};

// Ours against the server's, each side against what it was at the last sync.
Merged merge(const Fields &ours, const Fields &oursBefore, const Fields &theirs, const Fields &theirsBefore,
             const QDate &day)
{
    const quint32 mine = CardPatch::differing(ours, oursBefore);
    const quint32 server = CardPatch::differing(theirs, theirsBefore);
    Merged m;
    QStringList lines;
    for (int i = 0; i < StoredCount; ++i) {
        const quint32 bit = 1u << i;
        const size_t k = size_t(i);
        if ((mine & bit) && !(server & bit)) {
            m.fields[k] = ours[k];
        } else if (server & bit) {
            m.fields[k] = theirs[k];
            if ((mine & bit) && ours[k] != theirs[k]) {
                m.conflicts << fieldLabel(i);
                lines << SyncEngine::conflictLine(i, ours[k], day);
            }
        } else {
            m.fields[k] = ours[k];
        }
    }
    if (!lines.isEmpty()) {
        QString &notes = m.fields[Notes];
        if (!notes.isEmpty() && !notes.endsWith('\n'))
            notes += '\n';
        notes += lines.join('\n');
    }
    return m;
}

// Everybody who differs, with no last sync to say which side changed: the
// server's values kept, ours in Notes.
Merged mergeWithoutBase(const Fields &ours, const Fields &theirs, const QDate &day)
{
    return merge(ours, theirs, theirs, ours, day);
}

QString hrefFor(const QUrl &book, const QString &uid)
{
    QString path = book.path();
    if (!path.endsWith('/'))
        path += '/';
    QString name = uid;
    for (QChar &c : name)
        if (!(c.isLetterOrNumber() || c == '-' || c == '_' || c == '.'))
            c = '-';
    return path + name + QStringLiteral(".vcf");
}

} // namespace

QString SyncEngine::conflictLine(int field, const QString &ours, const QDate &day)
{
    QString value = ours;
    value.replace(QLatin1String("\r\n"), QLatin1String(" / ")).replace('\n', QLatin1String(" / "));
    return tr("Changed here %1: %2: %3")
        .arg(QLocale::c().toString(day, QStringLiteral("d MMM yyyy")), fieldLabel(field), value);
}

SyncEngine::SyncEngine(BookConnection &book, DavClient &client) : m_book(book), m_client(client) {}

SyncEngine::Report SyncEngine::run(const Options &o)
{
    Report rep;
    const QDate today = o.today.isValid() ? o.today : QDate::currentDate();
    SyncBook sb(m_book);
    const SyncBook::Link link = sb.link();
    if (link.bookUrl.isEmpty())
        throw VarnelError(tr("This book is not linked to a contacts server"));
    const QUrl bookUrl(link.bookUrl);
    // One sync of a book at a time: another waits for it.
    const auto lock = sb.lock();
    m_client.setTrustedCertificate(link.fingerprint);

    // The address book's tag first: when it is the one kept at the last
    // sync, nothing changed there since, and the listing is not asked for.
    // Read before anything else, so that a change made while this sync runs
    // leaves a tag unlike the one kept.
    const QByteArray ctagNow = m_client.collectionTag(bookUrl);
    const bool unchangedThere = !ctagNow.isEmpty() && ctagNow == link.ctag;

    QHash<QString, SyncBook::State> states = sb.states();
    // The card and fields last synced, from memory when this sync holds them
    // (a dry run's, or a state written in this sync), else from the book.
    const auto cardOf = [&](const SyncBook::State &st) { return st.card.isEmpty() ? sb.card(st.uid) : st.card; };
    const auto fieldsOf = [&](const SyncBook::State &st) { return st.hasFields ? st.fields : sb.fields(st.uid); };
    // Whether the steps before the sending changed a record of the book.
    bool recordsChanged = false;
    QHash<QString, QString> uidByHref;
    for (const SyncBook::State &s : std::as_const(states))
        uidByHref.insert(s.href, s.uid);

    DavClient::Listing listing;
    if (unchangedThere)
        listing.token = o.useSyncToken ? link.token : QString();
    else
        // With no state kept, every card listed is to be fetched: the
        // listing brings them where the server can.
        listing = m_client.list(bookUrl, link.token, o.useSyncToken, states.isEmpty());
    QStringList toFetch;
    for (auto it = listing.etags.cbegin(); it != listing.etags.cend(); ++it) {
        const QString uid = uidByHref.value(it.key());
        if (uid.isEmpty() || states.value(uid).etag != it.value())
            toFetch << it.key();
    }
    std::sort(toFetch.begin(), toFetch.end());
    QSet<QString> removed; // UIDs whose cards the server no longer has
    if (listing.full) {
        for (const SyncBook::State &s : std::as_const(states))
            if (!listing.etags.contains(s.href))
                removed.insert(s.uid);
    } else {
        for (const QString &h : listing.removed)
            if (uidByHref.contains(h))
                removed.insert(uidByHref.value(h));
    }

    QHash<QString, SyncBook::Record> records = sb.records();

    // The mass-delete guard, before anything is done.
    {
        int here = 0, there = 0;
        QSet<QString> fetching;
        for (const QString &h : toFetch)
            fetching.insert(uidByHref.value(h));
        for (const QString &uid : removed) {
            const auto r = records.constFind(uid);
            if (r != records.cend() && CardPatch::hash(r->fields) == states.value(uid).hash)
                ++here;
        }
        for (const SyncBook::State &s : std::as_const(states))
            if (!records.contains(s.uid) && !removed.contains(s.uid) && !fetching.contains(s.uid))
                ++there;
        const qsizetype bookCount = records.size();
        const qsizetype serverCount = listing.full ? listing.etags.size() : states.size();
        const auto tooMany = [](int n, qsizetype of) { return n > 0 && (qint64(n) * 10 > of || n >= of); };
        if (!o.allowMassDelete && tooMany(here, bookCount))
            throw VarnelError(tr("This sync would delete %1 of the %n people in the book, as the server "
                                 "no longer has them; nothing was done. Sync again allowing a mass delete "
                                 "if that is meant.", nullptr, int(bookCount)).arg(here));
        if (!o.allowMassDelete && tooMany(there, serverCount))
            throw VarnelError(tr("This sync would delete %1 of the %n people in the server's address book, "
                                 "as the book no longer has them; nothing was done. Sync again allowing a "
                                 "mass delete if that is meant.", nullptr, int(serverCount)).arg(there));
    }

    QSet<QString> unreadable; // UIDs whose new card could not be read: left alone this time
    QSet<QString> held;       // UIDs of records being edited here: left for the next sync
    const auto isBusy = [&](const SyncBook::Record &r) { return o.busy && o.busy(r.key); };
    int progressTotal = 0, progressDone = 0;
    const auto advance = [&] {
        ++progressDone;
        if (o.progress)
            o.progress(progressDone, progressTotal);
    };
    QSet<QString> takenUids;
    QHash<QString, Fields> simulated; // for a dry run: the records as the steps would leave them
    QSet<QString> deletedHere;
    for (const SyncBook::State &s : std::as_const(states))
        takenUids.insert(s.uid);

    // A card the server sent, into the book with its state; the caller holds
    // the batch.
    const auto incoming = [&](const QString &href, const QByteArray &etag, const QByteArray &bytes) {
        CardPatch::Card card;
        QString why;
        QString uid = uidByHref.value(href);
        if (!CardPatch::parse(bytes, card, &why)) {
            rep.problems << tr("%1: not a vCard (%2); left as it is").arg(href, why);
            if (!uid.isEmpty())
                unreadable.insert(uid);
            return;
        }
        const Fields theirs = CardPatch::fields(card);
        const bool known = !uid.isEmpty();
        if (!known) {
            uid = SyncBook::normalUid(card.uid);
            if (uid.isEmpty() || takenUids.contains(uid))
                uid = SyncBook::normalUid(QUuid::createUuid().toString(QUuid::WithoutBraces));
        }
        SyncBook::State st;
        st.uid = uid;
        st.href = href;
        st.etag = etag;
        st.card = bytes;
        st.fields = theirs;
        st.hash = CardPatch::hash(theirs);
        const auto rec = records.constFind(uid);
        if (rec != records.cend() && isBusy(*rec)) {
            held.insert(uid);
            return;
        }
        if (known) {
            SyncBook::State old = states.value(uid);
            old.fields = fieldsOf(old);
            old.hasFields = true;
            CardPatch::Card oldCard;
            const Fields theirsBefore =
                CardPatch::parse(cardOf(old), oldCard) ? CardPatch::fields(oldCard) : old.fields;
            if (old.etag.isEmpty() && !CardPatch::differing(theirs, theirsBefore)) {
                // Our own upload, whose ETag the server did not give: only
                // the ETag is new.
                st.fields = old.fields;
                st.hash = old.hash;
            } else if (rec == records.cend()) {
                // Deleted here, changed there: the person stays.
                rep.conflicts << tr("%1: deleted here but changed on the server; kept").arg(who(theirs));
                recordsChanged = true;
                if (!o.dryRun)
                    sb.insert(uid, theirs);
                simulated.insert(uid, theirs);
            } else if (CardPatch::hash(rec->fields) == old.hash) {
                if (CardPatch::differing(rec->fields, theirs)) {
                    rep.in << who(theirs);
                    recordsChanged = true;
                    if (!o.dryRun)
                        sb.update(*rec, theirs);
                    simulated.insert(uid, theirs);
                }
            } else {
                const Merged m = merge(rec->fields, old.fields, theirs, theirsBefore, today);
                if (!m.conflicts.isEmpty())
                    rep.conflicts << tr("%1: changed on both sides (%2); the server's kept, ours in Notes")
                                         .arg(who(m.fields), m.conflicts.join(QStringLiteral(", ")));
                else
                    rep.in << who(m.fields);
                recordsChanged = true;
                if (!o.dryRun && CardPatch::differing(rec->fields, m.fields))
                    sb.update(*rec, m.fields);
                simulated.insert(uid, m.fields);
            }
        } else if (rec != records.cend()) {
            // The same person on both sides with no sync between (a first
            // link, or our own card whose upload was not recorded).
            if (CardPatch::differing(rec->fields, theirs)) {
                const Merged m = mergeWithoutBase(rec->fields, theirs, today);
                if (!m.conflicts.isEmpty())
                    rep.conflicts << tr("%1: different on both sides (%2); the server's kept, ours in Notes")
                                         .arg(who(m.fields), m.conflicts.join(QStringLiteral(", ")));
                recordsChanged = true;
                if (!o.dryRun)
                    sb.update(*rec, m.fields);
                simulated.insert(uid, m.fields);
            }
        } else {
            rep.in << who(theirs);
            recordsChanged = true;
            if (!o.dryRun)
                sb.insert(uid, theirs);
            simulated.insert(uid, theirs);
        }
        takenUids.insert(uid);
        uidByHref.insert(href, uid);
        if (!o.dryRun) {
            sb.saveState(st);
            // Kept in the book, read again when wanted.
            st.card.clear();
            st.fields = Fields();
            st.hasFields = false;
        }
        states.insert(uid, st);
    };

    // 1. What the server changed, a batch at a time, each batch in one transaction.
    progressTotal = int(toFetch.size());
    if (o.progress)
        o.progress(0, progressTotal);
    int batchSize = qMax(1, o.batch);
    for (qsizetype start = 0; start < toFetch.size(); start += batchSize) {
        QStringList hrefs = toFetch.mid(start, batchSize);
        QHash<QString, DavClient::Fetched> got;
        for (;;) {
            // The cards the listing brought, and the rest by multiget.
            got.clear();
            QStringList missing;
            for (const QString &h : std::as_const(hrefs)) {
                const auto c = listing.cards.constFind(h);
                if (c != listing.cards.cend())
                    got.insert(h, DavClient::Fetched{QByteArray(), *c});
                else
                    missing << h;
            }
            if (missing.isEmpty())
                break;
            try {
                got.insert(m_client.multiget(bookUrl, missing));
                break;
            } catch (const VarnelError &) {
                // Cards with large photos: fewer at a time, down to one.
                if (!m_client.lastTooBig() || hrefs.size() == 1)
                    throw;
                batchSize = int(hrefs.size() / 2);
                hrefs = hrefs.mid(0, batchSize);
            }
        }
        for (const QString &h : std::as_const(hrefs))
            listing.cards.remove(h);
        if (o.dryRun) {
            for (const QString &h : hrefs) {
                if (got.contains(h))
                    incoming(h, got.value(h).etag, got.value(h).card);
                advance();
            }
            continue;
        }
        SyncBook::Batch batch(sb);
        for (const QString &h : hrefs) {
            advance();
            const auto g = got.constFind(h);
            if (g == got.cend())
                continue; // gone since the listing: the next sync sees it removed
            QByteArray etag = g->etag.isEmpty() ? listing.etags.value(h) : g->etag;
            incoming(h, etag, g->card);
        }
        batch.commit();
    }

    // 2. What the server deleted.
    if (!removed.isEmpty()) {
        std::unique_ptr<SyncBook::Batch> batch;
        if (!o.dryRun)
            batch = std::make_unique<SyncBook::Batch>(sb);
        for (const QString &uid : removed) {
            const SyncBook::State s = states.value(uid);
            const auto rec = records.constFind(uid);
            if (rec != records.cend() && isBusy(*rec)) {
                held.insert(uid);
                continue;
            }
            if (rec == records.cend()) {
                // gone on both sides
            } else if (CardPatch::hash(rec->fields) == s.hash) {
                rep.deletedHere << who(rec->fields);
                recordsChanged = true;
                if (!o.dryRun)
                    sb.remove(*rec);
                deletedHere.insert(uid);
            } else {
                rep.conflicts << tr("%1: changed here but deleted on the server; kept and sent again")
                                     .arg(who(rec->fields));
            }
            if (!o.dryRun)
                sb.dropState(uid);
            states.remove(uid);
        }
        if (batch)
            batch->commit();
    }

    // 3. What changed here: the records as they are now.
    bool wrote = false;
    if (!o.dryRun) {
        if (recordsChanged)
            records = sb.records();
    } else {
        // What the steps above would have left.
        for (const QString &uid : std::as_const(deletedHere))
            records.remove(uid);
        for (auto it = simulated.cbegin(); it != simulated.cend(); ++it)
            records[it.key()].fields = it.value();
    }
    // The records new or changed here since the last sync, in order of UID.
    QStringList uids;
    for (auto it = records.cbegin(); it != records.cend(); ++it) {
        if (unreadable.contains(it.key()) || held.contains(it.key()))
            continue;
        const auto st = states.constFind(it.key());
        if (st == states.cend() || CardPatch::hash(it->fields) != st->hash)
            uids << it.key();
    }
    std::sort(uids.begin(), uids.end());
    progressDone = 0;
    progressTotal = int(uids.size());
    for (const SyncBook::State &s : std::as_const(states))
        if (!records.contains(s.uid) && !unreadable.contains(s.uid))
            ++progressTotal;
    if (o.progress && progressTotal)
        o.progress(0, progressTotal);
    for (const QString &uid : std::as_const(uids)) {
        if (unreadable.contains(uid) || held.contains(uid))
            continue;
        const SyncBook::Record &rec = records[uid];
        const auto st = states.constFind(uid);
        if (st == states.cend()) {
            // New here: a card of its own, written only where none is.
            const QString href = hrefFor(bookUrl, uid);
            BookRecord r;
            r.f = rec.fields;
            r.uid = uid;
            const QByteArray card = VCardWriter::card(r, 3);
            rep.out << who(rec.fields);
            advance();
            if (o.dryRun)
                continue;
            QByteArray etag;
            if (!m_client.put(DavClient::urlOf(bookUrl, href), card, QByteArray(), &etag)) {
                rep.problems << tr("%1: the server already has a card at %2; left for the next sync")
                                    .arg(who(rec.fields), href);
                continue;
            }
            SyncBook::State s{uid, DavClient::hrefKey(bookUrl, href), etag, card, rec.fields, CardPatch::hash(rec.fields)};
            sb.saveState(s);
            s.card.clear();
            states.insert(uid, s);
            uidByHref.insert(s.href, uid);
            wrote = true;
            continue;
        }
        if (CardPatch::hash(rec.fields) == st->hash)
            continue;
        CardPatch::Card card;
        if (!CardPatch::parse(cardOf(*st), card)) {
            rep.problems << tr("%1: the card last synced cannot be read; not sent").arg(who(rec.fields));
            continue;
        }
        const QByteArray patched = CardPatch::patch(card, CardPatch::differing(rec.fields, fieldsOf(*st)), rec.fields);
        rep.out << who(rec.fields);
        advance();
        if (o.dryRun)
            continue;
        QByteArray etag;
        if (!m_client.put(DavClient::urlOf(bookUrl, st->href), patched, st->etag, &etag)) {
            // Changed on the server since it was listed: merged at the next sync.
            rep.out.removeLast();
            rep.problems << tr("%1: changed on the server during this sync; sync again to merge")
                                .arg(who(rec.fields));
            continue;
        }
        SyncBook::State s = *st;
        s.card = patched;
        s.etag = etag;
        s.fields = rec.fields;
        s.hasFields = true;
        s.hash = CardPatch::hash(rec.fields);
        sb.saveState(s);
        s.card.clear();
        states.insert(uid, s);
        wrote = true;
    }

    // 4. What was deleted here.
    QStringList gone;
    for (const SyncBook::State &s : std::as_const(states))
        if (!records.contains(s.uid) && !unreadable.contains(s.uid))
            gone << s.uid;
    std::sort(gone.begin(), gone.end());
    for (const QString &uid : std::as_const(gone)) {
        const SyncBook::State s = states.value(uid);
        const Fields was = fieldsOf(s);
        rep.deletedThere << who(was);
        advance();
        if (o.dryRun)
            continue;
        if (s.etag.isEmpty() || !m_client.remove(DavClient::urlOf(bookUrl, s.href), s.etag)) {
            rep.deletedThere.removeLast();
            rep.problems << tr("%1: changed on the server since the last sync, so not deleted there; "
                               "sync again to bring it back").arg(who(was));
            continue;
        }
        sb.dropState(uid);
        states.remove(uid);
        uidByHref.remove(s.href);
        wrote = true;
    }

    rep.held = int(held.size());
    // Held changes are listed again from the same token at the next sync.
    if (!o.dryRun && rep.problems.isEmpty() && held.isEmpty()) {
        // The token of the listing predates our own writes: a card we made
        // and somebody deleted before the next sync would never be reported
        // gone. The changes since that token are listed once more, and when
        // they are all our own the newer token is kept, with the tag read
        // before that listing. The tag is kept only where it tells of no
        // change this sync has not seen.
        QString token = listing.token.isEmpty() ? link.token : listing.token;
        QByteArray ctag = wrote ? QByteArray() : ctagNow;
        if (wrote && !listing.token.isEmpty()) {
            const QByteArray ctagAfter = ctagNow.isEmpty() ? QByteArray() : m_client.collectionTag(bookUrl);
            const DavClient::Listing after = m_client.list(bookUrl, listing.token, true);
            bool ours = !after.full && !after.token.isEmpty();
            for (auto it = after.etags.cbegin(); ours && it != after.etags.cend(); ++it) {
                const QString uid = uidByHref.value(it.key());
                ours = !uid.isEmpty() && states.value(uid).etag == it.value();
            }
            for (const QString &h : after.removed)
                ours = ours && !uidByHref.contains(h);
            if (ours) {
                token = after.token;
                ctag = ctagAfter;
            }
        }
        if (token != link.token || ctag != link.ctag)
            sb.setToken(token, ctag);
    }
    return rep;
}

SyncLink::Info SyncLink::of(BookConnection &book)
{
    const SyncBook::Link l = SyncBook(book).link();
    return Info{l.server, l.user, l.bookUrl, l.fingerprint};
}

QList<DavClient::AddressBook> SyncLink::link(BookConnection &book, DavClient &client, const QString &address,
                                             const QString &user, const QString &fingerprint, bool dryRun)
{
    client.setTrustedCertificate(fingerprint);
    const QList<DavClient::AddressBook> books = client.discover(address);
    if (books.size() == 1 && !dryRun) {
        SyncBook sb(book);
        SyncBook::Link l = sb.link();
        const QString url = books.first().url.toString(QUrl::FullyEncoded);
        if (l.bookUrl != url)
            l.token.clear();
        l.server = address;
        l.user = user;
        l.bookUrl = url;
        l.fingerprint = fingerprint;
        sb.setLink(l);
    }
    return books;
}

void SyncLink::trust(BookConnection &book, const QString &fingerprint)
{
    SyncBook sb(book);
    SyncBook::Link l = sb.link();
    l.fingerprint = fingerprint;
    sb.setLink(l);
}

void SyncLink::unlink(BookConnection &book)
{
    SyncBook(book).unlink();
}
