#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;

// Reports > "Address Format...": the user's own country, and whether the
// built-in label sheets write addresses in their country's form (off unless
// turned on, so that they print as they always have).
class TfmAddressFormat : public QDialog
{
    Q_OBJECT
public:
    explicit TfmAddressFormat(QWidget *parent = nullptr);
    // Keeps the choices in the settings.
    void accept() override;

private:
    QCheckBox *m_builtIn;
    QCheckBox *m_letters;
    QComboBox *m_home;
};
