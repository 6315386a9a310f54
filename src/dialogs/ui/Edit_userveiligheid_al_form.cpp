#include "dialogs/ui/Edit_userveiligheid_al_form.h"

#include "dialogs/ui/field_names.h"
#include "dialogs/ui/log_log_chart.h"
#include "dialogs/ui/working_copy_binding.h"
#include "dialogs/user_protection_file.h"
#include "engineering/rating_series.h"
#include "model/definition_globals.h"
#include "model/notice_flags.h"
#include "model/ui/record_binding.h"
#include "platform/ui/controls.h"
#include "platform/user_interaction.h"
#include "services/boodschap.h"
#include "services/catalogue.h"
#include "services/file_dialogs.h"
#include "services/language.h"
#include "services/number_text.h"
#include "services/program_state.h"
#include "texts/ui/window_texts.h"

#include "ui_Edit_userveiligheid_al_form.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>

namespace velmo::dialogs {

namespace {

QPointer<TEdit_userveiligheid_al_form> &user_form_pointer()
{
    static QPointer<TEdit_userveiligheid_al_form> form;
    return form;
}

const char *const side_letter[] = {"", "l", "r"};

using UserForm = Ui::Edit_userveiligheid_al_form;

struct Flag {
    QCheckBox *UserForm::*box;
    bool UserCharacteristicFields::*field;
};
constexpr Flag flags[] = {
    {&UserForm::CB_arceren, &UserCharacteristicFields::arceren},
    {&UserForm::CB_iszekering, &UserCharacteristicFields::iszekering},
    {&UserForm::CB_heeftinstantaneous, &UserCharacteristicFields::heeftinstantaneous},
    {&UserForm::CB_islimiterend, &UserCharacteristicFields::islimiterend},
    {&UserForm::CB_programmabepaald_limiterend, &UserCharacteristicFields::programmabepaald_limiterend},
};

} // namespace

TEdit_userveiligheid_al_form::TEdit_userveiligheid_al_form(QWidget *parent)
    : Form(QStringLiteral("Edit_userveiligheid_al_form"), parent), ui_(std::make_unique<Ui::Edit_userveiligheid_al_form>()),
      curves_(std::make_unique<model::UserProtectionType>()), binder_(working_copy_binder())
{
    setup_ui(*ui_);
    // The point edits are named by side letter and point number (E_currentl1 … E_tijdr10).
    const auto curves = [this]() -> model::UserProtectionType & { return *curves_; };
    for (int side = 1; side <= 2; ++side)
        for (int point = 1; point <= user_characteristic_points; ++point) {
            current_edits_[side][point] = require<QLineEdit>(QStringLiteral("E_current%1%2").arg(QLatin1String(side_letter[side])).arg(point));
            time_edits_[side][point] = require<QLineEdit>(QStringLiteral("E_tijd%1%2").arg(QLatin1String(side_letter[side])).arg(point));
            binder_->bind({.control = current_edits_[side][point],
                           .field = model::field_of(curves, "user_punt_stroom", side, point),
                           .format = [point](double v) { return user_point_current_text(v, point, services::taal); }});
            binder_->bind({.control = time_edits_[side][point],
                           .field = model::field_of(curves, "user_punt_tijd", side, point),
                           .format = [](double v) { return user_point_time_text(v); }});
        }
    close_when_entries_accepted(*this, ui_->B_close, *binder_);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    platform::set_colour(this, 0xEFEFEF);
    ui_->L_voorbeeld->setVisible(false);
    set_help_key(ui_->B_close, QStringLiteral("Velmou1.B_close"));
    connect(ui_->SE_nummerkeuze, &QSpinBox::valueChanged, this, [this](int nummer) {
        if (!filling_)
            number_changed(nummer);
    });
    for (QCheckBox *box : {ui_->CB_iszekering, ui_->CB_islimiterend, ui_->CB_programmabepaald_limiterend})
        connect(box, &QCheckBox::toggled, this, [this] { instellen_voor_zekering(); });
    connect(ui_->CB_heeftinstantaneous, &QCheckBox::clicked, this, [this] { instantaneous_notice(); });
    connect(ui_->B_refresh, &QPushButton::clicked, this, [this] {
        if (binder_->finish_pending())
            ververs_preview_user_kar();
    });
    connect(ui_->B_export, &QPushButton::clicked, this, [this] { B_exportClick(); });
    connect(ui_->B_import, &QPushButton::clicked, this, [this] { B_importClick(); });
    connect(ui_->B_cancel, &QPushButton::clicked, this, [this] { B_cancelClick(); });
}

TEdit_userveiligheid_al_form::~TEdit_userveiligheid_al_form() = default;

UserCharacteristicFields TEdit_userveiligheid_al_form::fields() const
{
    UserCharacteristicFields f;
    f.naam = ui_->E_naam->text();
    for (int side = 1; side <= 2; ++side)
        for (int point = 1; point <= user_characteristic_points; ++point) {
            f.current[side][point] = current_edits_[side][point]->text();
            f.time[side][point] = time_edits_[side][point]->text();
        }
    for (const Flag &flag : flags)
        f.*flag.field = ((*ui_).*flag.box)->isChecked();
    return f;
}

void TEdit_userveiligheid_al_form::set_fields(const UserCharacteristicFields &f)
{
    ui_->E_naam->setText(f.naam);
    for (int side = 1; side <= 2; ++side)
        for (int point = 1; point <= user_characteristic_points; ++point) {
            current_edits_[side][point]->setText(f.current[side][point]);
            time_edits_[side][point]->setText(f.time[side][point]);
        }
    for (const Flag &flag : flags)
        ((*ui_).*flag.box)->setChecked(f.*flag.field);
    instellen_voor_zekering();
}

void TEdit_userveiligheid_al_form::vars_naar_editvelden(int u)
{
    set_fields(user_characteristic_fields(u, services::taal));
    *curves_ = user_characteristic_curves(u);
    binder_->fill_all();
}

void TEdit_userveiligheid_al_form::name_points()
{
    // A refused point names its column, number and side ("Current [A] 3, Left side of
    // characteristic"), as the user reads the two tables.
    const QLabel *const sides[] = {nullptr, ui_->L_links, ui_->L_rechts};
    const QLabel *const currents[] = {nullptr, ui_->L_strooml, ui_->L_stroomr};
    const QLabel *const times[] = {nullptr, ui_->L_tijdl, ui_->L_tijdr};
    for (int side = 1; side <= 2; ++side)
        for (int point = 1; point <= user_characteristic_points; ++point) {
            const QString where = QLatin1Char(' ') + QString::number(point) + QStringLiteral(", ") + caption_as_name(sides[side]);
            current_edits_[side][point]->setAccessibleName(caption_as_name(currents[side]) + where);
            time_edits_[side][point]->setAccessibleName(caption_as_name(times[side]) + where);
        }
}

bool TEdit_userveiligheid_al_form::store_shown()
{
    if (!binder_->finish_pending())
        return false;
    store_user_characteristic(huidig_user_kar_, fields(), *curves_);
    return true;
}

void TEdit_userveiligheid_al_form::instellen_voor_zekering()
{
    const bool breaker = !ui_->CB_iszekering->isChecked();
    ui_->CB_heeftinstantaneous->setVisible(breaker);
    ui_->CB_islimiterend->setVisible(breaker);
    ui_->CB_programmabepaald_limiterend->setVisible(breaker);
}

void TEdit_userveiligheid_al_form::ververs_preview_user_kar()
{
    LogLogChart *chart = ui_->Chart1;
    chart->set_axes(0.9, user_preview_current_end(*curves_), 0.01, 100000);
    static const char *const titles[3][2] = {{"links", "rechts"}, {"left", "right"}, {"Links", "Rechts"}};
    const int language = services::taal >= 0 && services::taal <= 2 ? services::taal : 1;
    QList<LogLogChart::Series> series;
    const QColor colours[] = {QColor(251, 0, 0), QColor(0, 132, 0)};
    for (int side = 1; side <= 2; ++side) {
        auto points = user_side_points(*curves_, side);
        std::stable_sort(points.begin(), points.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
        LogLogChart::Series s{.points = {}, .colour = colours[side - 1], .title = QString::fromUtf8(titles[language][side - 1])};
        for (const auto &[current, time] : points)
            s.points.append({current, time});
        series.append(s);
    }
    chart->set_series(series);
    chart->set_axis_titles(QStringLiteral("x In"), QStringLiteral("t [s]"));
}

void TEdit_userveiligheid_al_form::number_changed(int nummer)
{
    if (nummer < 1 || nummer > user_characteristic_count || nummer == huidig_user_kar_)
        return;
    // A refused point keeps the number that holds it.
    if (!store_shown()) {
        filling_ = true;
        ui_->SE_nummerkeuze->setValue(huidig_user_kar_);
        filling_ = false;
        return;
    }
    huidig_user_kar_ = nummer;
    vars_naar_editvelden(nummer);
    ververs_preview_user_kar();
}

void TEdit_userveiligheid_al_form::instantaneous_notice()
{
    if (!model::mag_tonen(model::NoticeFlag::getoond_terinfo_instananeous_uit_001sec))
        return;
    if (services::toon_bericht(QStringLiteral("dialogs.user_devices.instantaneous_at_10_ms")) == platform::ResultSecond)
        model::zet_getoond(model::NoticeFlag::getoond_terinfo_instananeous_uit_001sec, 1);
}

void TEdit_userveiligheid_al_form::B_cancelClick()
{
    if (services::toon_bericht(QStringLiteral("dialogs.user_devices.changes_will_be_lost")) == platform::ResultFirst)
        set_modal_result(platform::modal_cancel);
}

void TEdit_userveiligheid_al_form::B_exportClick()
{
    if (!binder_->finish_pending())
        return;
    platform::FileChoice choice = services::file_dialog(services::FileDialog::user_protection_export);
    choice.folder = services::projekt_filepath;
    const std::optional<QString> chosen = platform::interaction().choose_file(choice);
    if (!chosen || chosen->isEmpty())
        return;
    const QFileInfo info(*chosen);
    const QString base = info.suffix().isEmpty() ? info.fileName() : info.completeBaseName();
    QLineEdit *naam = ui_->E_naam;
    if (naam->text().toUpper() == QLatin1String("NONAME"))
        naam->setText(base);
    write_upd(info.absolutePath() + QLatin1Char('/') + base + QStringLiteral(".upd"), fields());
}

void TEdit_userveiligheid_al_form::B_importClick()
{
    platform::FileChoice choice = services::file_dialog(services::FileDialog::user_protection_import);
    choice.folder = services::projekt_filepath;
    const std::optional<QString> chosen = platform::interaction().choose_file(choice);
    if (chosen && !chosen->isEmpty()) {
        UserCharacteristicFields f = fields();
        if (import_upd(*chosen, f)) {
            set_fields(f);
            // The file's points reach the curves as typed ones would: one that is no number is
            // refused with its message, and the point keeps its value.
            for (int side = 1; side <= 2; ++side)
                for (int point = 1; point <= user_characteristic_points; ++point)
                    for (QLineEdit *edit : {current_edits_[side][point], time_edits_[side][point]})
                        binder_->user_changed(edit);
        }
    }
    ververs_preview_user_kar();
}

bool TEdit_userveiligheid_al_form::open(int nummer, bool met_keuze)
{
    if (nummer < 1 || nummer > user_characteristic_count)
        nummer = 1;
    const UserRowsCopy at_opening = copy_user_rows();
    name_points();
    huidig_user_kar_ = nummer;
    ui_->P_keuze_usernr->setVisible(met_keuze);
    vars_naar_editvelden(nummer);
    filling_ = true;
    ui_->SE_nummerkeuze->setValue(nummer);
    filling_ = false;
    ververs_preview_user_kar();
    ui_->B_cancel->setVisible(!met_keuze);
    ui_->B_close->setText(!met_keuze ? QStringLiteral("&OK") : services::interface_text(u"services.button.B_close_caption"));
    if (const int colour = engineering::bepaal_velmoform_kleur(0, 5); colour != 999) {
        platform::set_colour(ui_->P_keuze_usernr, colour);
        platform::set_colour(ui_->P_schakeling1, colour);
    }
    // OK closes only once the open entry is accepted.
    if (show_modal() == platform::modal_ok) {
        store_shown();
        return true;
    }
    // Cancel and the close box: what was stored while switching numbers is undone too.
    restore_user_rows(at_opening);
    return false;
}

TEdit_userveiligheid_al_form &Edit_userveiligheid_al_form()
{
    QPointer<TEdit_userveiligheid_al_form> &form = user_form_pointer();
    if (!form) {
        form = new TEdit_userveiligheid_al_form;
        texts::zet_teksten_van_venster(form->objectName());
    }
    return *form;
}

void release_Edit_userveiligheid_al_form() { delete user_form_pointer().data(); }

bool voorbereiden_en_open_userveiligheid_form(int nummer, bool met_keuze) { return Edit_userveiligheid_al_form().open(nummer, met_keuze); }

} // namespace velmo::dialogs
