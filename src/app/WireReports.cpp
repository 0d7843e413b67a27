// The report commands of the main window and the label font.
#include "app/VarnelApp.h"

#include "reports/BookQueryDataSet.h"

#include "app/HomeGrid.h"
#include "app/ProgramState.h"
#include "reports/RpA5Diary.h"
#include "reports/RpFilo2.h"
#include "reports/RpLabel14.h"
#include "reports/RpLabel16.h"
#include "reports/RpLabels.h"
#include "reports/RpBirthdayList.h"
#include "reports/RpPhoneList.h"
#include "reports/AddressFormat.h"
#include "reports/AddressFormatDialog.h"
#include "reports/EnvelopesDialog.h"
#include "reports/LabelSheets.h"
#include "reports/PaperSettings.h"
#include "platform/Platform.h"
#include "store/AddressBook.h"
#include "store/BookConnection.h"

#include <QCoreApplication>

// With no book open there is nothing to print: says so, and no preview opens.
bool reportableBook(AddressBook *book, QWidget *parent)
{
    if (book && book->connection()->connected())
        return true;
    Platform::dialogs().message(
        parent, MsgKind::Information,
        QCoreApplication::translate("TfmHomeAddMain", "No address book is open."), false);
    return false;
}

void VarnelApp::wireReports()
{
    using Command = TfmHomeAddMain::Command;
    const auto whenOpen = [this](auto preview) {
        return [this, preview] {
            if (reportableBook(m_book.get(), m_main))
                preview();
        };
    };
    m_main->serve(Command::PhoneList, whenOpen([this] { m_phoneList->preview(); }));
    // The birthdays of the people the grid shows.
    m_main->serve(Command::BirthdayList, whenOpen([this] {
        if (!m_birthdayList) {
            m_birthdayData = std::make_unique<BirthdayListData>(
                [this] { return BirthdayListData::peopleOf(m_reportData.get()); });
            m_birthdayList = new TfmRpBirthdays(m_birthdayData.get());
        }
        m_birthdayList->preview();
    }));
    m_main->serve(Command::Labels21, whenOpen([this] { m_labels21->preview(); }));
    m_main->serve(Command::Labels16, whenOpen([this] { m_labels16->preview(); }));
    m_main->serve(Command::Labels14, whenOpen([this] { m_labels14->preview(); }));
    m_main->serve(Command::FiloPages, whenOpen([this] { m_filoPages->Preview(); }));
    m_main->serve(Command::A5Pages, whenOpen([this] { m_a5Pages->preview(); }));
    m_main->serve(Command::LabelFont, [this] {
        if (!m_state->chooseLabelFont(m_main))
            return;
        // The font lasts until the program ends; it is not written to the settings.
        const FontValue chosen = m_state->labelFont();
        m_labels21->setAddressFont(chosen);
        m_labels16->setAddressFont(chosen);
        m_labels14->setAddressFont(chosen);
        if (m_labelSheets)
            m_labelSheets->setAddressFont(chosen);
    });

    // The built-in sheets print addresses in their country's form only when
    // the user has turned it on.
    const auto applyAddressStyle = [this] {
        AddressStyle style;
        style.countryForm = PaperSettings::countryFormOnBuiltInSheets();
        style.homeCode = PaperSettings::homeCountry();
        m_labels21->setAddressStyle(style);
        m_labels16->setAddressStyle(style);
        m_labels14->setAddressStyle(style);
    };
    applyAddressStyle();
    m_main->serve(Command::AddressFormat, [this, applyAddressStyle] {
        TfmAddressFormat dialog(m_main);
        if (dialog.exec() == QDialog::Accepted)
            applyAddressStyle();
    });
    // Not modal: the previews they open stay usable beside them.
    const auto showWindow = [](QWidget *w) {
        w->show();
        w->raise();
        w->activateWindow();
    };
    m_main->serve(Command::LabelSheets, whenOpen([this, showWindow] {
        if (!m_labelSheets) {
            m_labelSheets = new TfmLabelSheets(m_reportData.get(), LabelLibrary::standard());
            m_labelSheets->setAddressFont(m_labels21->addressFont());
        }
        showWindow(m_labelSheets);
    }));
    m_main->serve(Command::Envelopes, whenOpen([this, showWindow] {
        if (!m_envelopes)
            m_envelopes = new TfmEnvelopes(m_reportData.get());
        showWindow(m_envelopes);
    }));
}
