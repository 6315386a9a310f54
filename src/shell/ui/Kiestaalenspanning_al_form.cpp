#include "shell/ui/Kiestaalenspanning_al_form.h"

#include "services/boodschap.h"
#include "services/button_texts.h"
#include "services/catalogue.h"
#include "services/initialize_install.h"
#include "services/language.h"
#include "services/number_text.h"
#include "services/settings_access.h"
#include "services/startup_state.h"
#include "model/project_globals.h"

#include "ui_Kiestaalenspanning_al_form.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace velmo::shell {

namespace {

// The interface language of a system language: 0 Dutch, 1 English, 2 German, -1 any other.
int first_run_language_of(QLocale::Language language)
{
    switch (language) {
    case QLocale::Dutch: return 0;
    case QLocale::English: return 1;
    case QLocale::German: return 2;
    default: return -1;
    }
}

bool first_run_all_digits(const QString &text)
{
    for (const QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

QString first_run_setting(const char *name)
{
    return services::read_from_registry(services::keyname_registry_tbv_generalsettings, QString::fromLatin1(name));
}

void first_run_store(const char *name, const QString &value)
{
    services::write_to_registry(services::keyname_registry_tbv_generalsettings, QString::fromLatin1(name), value);
}

} // namespace

TKiestaalenspanning_al_form::TKiestaalenspanning_al_form(QWidget *parent)
    : Form(QStringLiteral("Kiestaalenspanning_al_form"), parent)
{
    Ui::Kiestaalenspanning_al_form ui;
    setup_ui(ui);
    L_kies_taal = ui.L_kies_taal;
    CbB_kies_taal = ui.CbB_kies_taal;
    L_Unet1 = ui.L_Unet1;
    E_Unet = ui.E_Unet;
    L_Unet2 = ui.L_Unet2;
    L_Hz1 = ui.L_Hz1;
    E_Hz = ui.E_Hz;
    L_Hz2 = ui.L_Hz2;
    L_land = ui.L_land;
    CbB_land = ui.CbB_land;
    B_close = ui.B_close;
    B_cancel = ui.B_cancel;
    // A tool window without border icons: only its buttons close it.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    connect(CbB_kies_taal, &QComboBox::activated, this, [this](int position) { language_chosen(position); });
    connect(E_Unet, &QLineEdit::textEdited, this, [this] { reveal_after_voltage(); });
    connect(E_Hz, &QLineEdit::textEdited, this, [this] { reveal_after_frequency(); });
    connect(CbB_land, &QComboBox::activated, this, [this] { reveal_after_country(); });
    on_mouse_enter(E_Unet, [this] { reveal_after_voltage(); });
    on_mouse_enter(E_Hz, [this] { reveal_after_frequency(); });
    on_mouse_enter(CbB_land, [this] { reveal_after_country(); });
    for (QWidget *field : {static_cast<QWidget *>(E_Unet), static_cast<QWidget *>(E_Hz), static_cast<QWidget *>(CbB_land)})
        field->installEventFilter(this);
    connect(B_close, &QPushButton::clicked, this, [this] { proceed(); });
}

void TKiestaalenspanning_al_form::prepare(const QString &grid, const QString &frequency)
{
    E_Unet->setText(grid);
    E_Hz->setText(frequency);
    CbB_kies_taal->setCurrentIndex(-1);
    CbB_land->clear();
    for (QWidget *later : {static_cast<QWidget *>(L_Unet1), static_cast<QWidget *>(E_Unet), static_cast<QWidget *>(L_Unet2),
                           static_cast<QWidget *>(L_Hz1), static_cast<QWidget *>(E_Hz), static_cast<QWidget *>(L_Hz2),
                           static_cast<QWidget *>(L_land), static_cast<QWidget *>(CbB_land),
                           static_cast<QWidget *>(B_close)})
        later->hide();
    adjustSize();
}

bool TKiestaalenspanning_al_form::eventFilter(QObject *watched, QEvent *event)
{
    // Entering a field (by Tab or a click) counts as using it.
    if (event->type() == QEvent::FocusIn) {
        if (watched == E_Unet)
            reveal_after_voltage();
        else if (watched == E_Hz)
            reveal_after_frequency();
        else if (watched == CbB_land)
            reveal_after_country();
    }
    return Form::eventFilter(watched, event);
}

void TKiestaalenspanning_al_form::language_chosen(int position)
{
    static constexpr int language_of_position[3] = {2, 1, 0};   // Deutsch, English, Nederlands
    if (position < 0 || position > 2)
        return;
    using namespace services;
    taal = language_of_position[position];
    const auto text = [](QStringView key) { return catalogue_text(key, taal); };
    setWindowTitle(QStringLiteral("   Language"));
    L_kies_taal->setText(text(u"shell.Kiestaalenspanning_al_form.choose_language"));
    B_close->setText(text(u"shell.Kiestaalenspanning_al_form.proceed"));
    B_cancel->setText(text(u"shell.Kiestaalenspanning_al_form.exit"));
    L_Unet1->setText(text(u"shell.Kiestaalenspanning_al_form.grid_voltage"));
    L_Unet2->setText(text(u"shell.Kiestaalenspanning_al_form.voltage_unit"));
    L_Hz1->setText(text(u"shell.Kiestaalenspanning_al_form.grid_frequency"));
    L_land->setText(text(u"dialogs.Edit_brandveilig_al_form.4"));
    CbB_land->clear();
    CbB_land->addItems(land_keuzelijst());
    // The country of the language: the Netherlands, England, Germany are the first three.
    CbB_land->setCurrentIndex(taal);
    taal_van_de_printer = taal;
    model::project_globals().taal_van_de_file = taal;
    L_Unet1->show();
    E_Unet->show();
    L_Unet2->show();
    adjustSize();
    CbB_kies_taal->setFocus();
}

bool TKiestaalenspanning_al_form::test_ingevuld_Unet()
{
    const std::optional<double> value = services::typed_number(E_Unet->text());
    if (value && *value >= 11)
        return true;
    E_Unet->setFocus();
    return false;
}

bool TKiestaalenspanning_al_form::test_ingevuld_Hz()
{
    const std::optional<double> value = services::typed_number(E_Hz->text());
    if (value && *value >= 1)
        return true;
    E_Hz->setFocus();
    return false;
}

void TKiestaalenspanning_al_form::reveal_after_voltage()
{
    if (!E_Unet->isVisible() || !test_ingevuld_Unet())
        return;
    L_Hz1->show();
    E_Hz->show();
    L_Hz2->show();
    adjustSize();
}

void TKiestaalenspanning_al_form::reveal_after_frequency()
{
    if (!E_Hz->isVisible() || !test_ingevuld_Unet() || !test_ingevuld_Hz())
        return;
    L_land->show();
    CbB_land->show();
    adjustSize();
}

void TKiestaalenspanning_al_form::reveal_after_country()
{
    if (!CbB_land->isVisible() || !test_ingevuld_Unet() || !test_ingevuld_Hz())
        return;
    B_close->show();
    B_close->setFocus();
}

void TKiestaalenspanning_al_form::proceed()
{
    using namespace services;
    // The dialog stays open until every step below has passed.
    set_modal_result(platform::modal_none);
    if (!first_run_all_digits(E_Unet->text())) {
        services::toon_bericht(QStringLiteral("shell.Kiestaalenspanning_al_form.1"));
        return;
    }
    if (!first_run_all_digits(E_Hz->text())) {
        services::toon_bericht(QStringLiteral("shell.Kiestaalenspanning_al_form.2"));
        return;
    }
    {
        const SettingsOperation operation;
        first_run_store("Voltage_LS", E_Unet->text());
        first_run_store("Voltage_MS", QStringLiteral("10000"));
        first_run_store("Hz", E_Hz->text());
        first_run_store("ACDC", QStringLiteral("AC"));
    }
    bool stored_ok = false;
    const int stored = first_run_setting("Voltage_LS").toInt(&stored_ok);
    if (!stored_ok || stored < 11)
        services::toon_bericht(QStringLiteral("shell.Kiestaalenspanning_al_form.3"));
    write_language_to_registry(taal);
    ask_language_against_system();
    land = Omzetten_CbBoxitemnr_land_naar_land(CbB_land->currentIndex());
    first_run_store("country", QString::number(land));
    versienummer_opslaan_inregistry();
    set_modal_result(platform::modal_ok);
}

void TKiestaalenspanning_al_form::ask_language_against_system()
{
    using namespace services;
    if (taal < 0 || taal > 2)
        return;
    const int system = first_run_language_of(system_language);
    if (system == taal)
        return;
    // The question is asked in the chosen language and again in the system's, whichever
    // language the box speaks.
    const QString line1 = catalogue_text(u"shell.Kiestaalenspanning_al_form.4", taal);
    const QString line2 = system >= 0 ? catalogue_text(u"shell.Kiestaalenspanning_al_form.4", system) : QString();
    const Boodschap question = catalogue_message(u"shell.Kiestaalenspanning_al_form.5", {line1, line2});
    const int chosen = taal;
    // The box's title and frame speak the system's language when it is one of the three.
    if (system >= 0)
        taal = system;
    const int answer = boodschap(question);
    taal = chosen;
    if (answer == 1)
        change_taal();
    set_button_texts(taal);
}

bool do_instellen_taal_en_spanning(const QString &stored_version)
{
    using namespace services;
    int language = 99;
    read_language_from_registry(language);
    taal = language;
    taal_van_de_printer = language;
    model::project_globals().taal_van_de_file = language;
    if (stored_version == QString::number(versie_nummer) && language != 99) {
        set_button_texts(taal);
        return true;
    }

    TKiestaalenspanning_al_form dialog;
    do {
        dialog.prepare(QStringLiteral("400"), QStringLiteral("50"));
        // Only the proceed button (after storing) or the cancel button closes the dialog; the
        // cancel button, or a dialog that cannot be shown, ends the program with nothing stored.
        if (dialog.show_modal() != platform::modal_ok)
            return false;
    } while (taal < 0 || taal > 5);
    set_button_texts(taal);
    return true;
}

} // namespace velmo::shell
