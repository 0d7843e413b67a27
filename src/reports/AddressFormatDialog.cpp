/*
 * Shows the home-country list and the two country-form switches, filled from PaperSettings when it
 * is built. All three are written back to PaperSettings only when OK is pressed. The list comes
 * from the standard address table, so the country count in the explanation equals the number of
 * entries offered.
 */
#include "reports/AddressFormatDialog.h"

#include "platform/Guard.h"
#include "reports/AddressFormat.h"
#include "reports/PaperSettings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

TfmAddressFormat::TfmAddressFormat(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("fmAddressFormat"));
    setWindowTitle(tr("Address Format"));
    m_home = new QComboBox(this);
    m_home->setObjectName(QStringLiteral("cbHomeCountry"));
    QVector<const CountryFormat *> countries;
    for (const CountryFormat &c : AddressFormats::standard().countries())
        countries << &c;
    // Countries are listed by their first name in the user's locale order. Each item carries its
    // two-letter code as data, and that code is what accept() saves.
    std::sort(countries.begin(), countries.end(), [](const CountryFormat *a, const CountryFormat *b) {
        return a->names.value(0).localeAwareCompare(b->names.value(0)) < 0;
    });
    for (const CountryFormat *c : std::as_const(countries))
        m_home->addItem(c->names.value(0), c->code);
    // A saved code the list lacks makes findData give -1, so the first entry is selected rather
    // than none.
    m_home->setCurrentIndex(std::max(0, m_home->findData(PaperSettings::homeCountry())));
    m_builtIn = new QCheckBox(
        tr("Write the addresses on the 21, 16 and 14 per sheet labels in their country's form"),
        this);
    m_builtIn->setObjectName(QStringLiteral("cbBuiltInSheets"));
    m_builtIn->setChecked(PaperSettings::countryFormOnBuiltInSheets());
    m_letters = new QCheckBox(
        tr("Write the «Address Block» field of letters in its country's form"), this);
    m_letters->setObjectName(QStringLiteral("cbLetters"));
    m_letters->setChecked(PaperSettings::countryFormInLetters());
    auto *about = new QLabel(
        tr("In its country's form an address has its lines in the order, and its town and post "
           "code in the places, its postal service asks for (\"75002 PARIS\", \"10115 Berlin\", "
           "\"Springfield, IL 62704\"). The country is written in capitals on the last line, "
           "and left out for addresses in your own country. Varnel knows the forms of %1 "
           "countries; an address in another country is printed as the book holds it. Other "
           "label sheets and envelopes have their own choice in their windows.")
            .arg(countries.size()),
        this);
    about->setWordWrap(true);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("btnOK"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("btnCancel"));
    auto *form = new QFormLayout;
    form->addRow(tr("Your own &country:"), m_home);
    auto *outer = new QVBoxLayout(this);
    outer->addLayout(form);
    outer->addWidget(m_builtIn);
    outer->addWidget(m_letters);
    outer->addWidget(about);
    outer->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &TfmAddressFormat::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // The dialog is 460 pixels wide, at the height its layout asks for.
    resize(460, sizeHint().height());
}

void TfmAddressFormat::accept()
{
    // The three settings are written through guarded. The dialog closes only when that reports
    // success; otherwise it stays open with the user's choices still set.
    const bool kept = guarded(this, [this] {
        PaperSettings::setHomeCountry(m_home->currentData().toString());
        PaperSettings::setCountryFormOnBuiltInSheets(m_builtIn->isChecked());
        PaperSettings::setCountryFormInLetters(m_letters->isChecked());
    });
    if (kept)
        QDialog::accept();
}
