/*
 * Runs a modal editor for the numbered user constructions. run() fills the fields from the table
 * row of the shown number, and editvelden_naar_vars writes them back on OK or when another number
 * is chosen. A UserConstructionForm carries the data both ways: shown() gathers the widgets into
 * one and show_construction() spreads one out again, and export and import of .ucf files go
 * through the same pair. The shown number lives outside the window, so a store must come before
 * that number changes. Pending entries and the size lists are checked before a change of number,
 * an export or an OK goes ahead.
 */
#include "dialogs/ui/Edit_uservelmoopbouw_al_form.h"

#include "dialogs/ui/field_names.h"
#include "dialogs/ui/working_copy_binding.h"
#include "dialogs/user_construction_file.h"
#include "engineering/rating_series.h"
#include "model/definition_globals.h"
#include "platform/ui/controls.h"
#include "model/conductor_tables.h"
#include "model/lijst2.h"
#include "model/size_series.h"
#include "model/velmotype.h"
#include "model/velmotypen.h"
#include "model/ui/record_binding.h"
#include "platform/state_reset.h"
#include "platform/text_reader.h"
#include "platform/text_writer.h"
#include "platform/ui/busy_cursor.h"
#include "platform/ui/panel.h"
#include "platform/ui/radio_group.h"
#include "platform/user_interaction.h"
#include "services/boodschap.h"
#include "services/catalogue.h"
#include "services/file_dialogs.h"
#include "services/help_reference.h"
#include "services/language.h"
#include "services/program_state.h"
#include "services/text_file_helpers.h"
#include "services/ui/help_keys.h"
#include "texts/ui/window_texts.h"

#include "ui_Edit_uservelmoopbouw_al_form.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QPlainTextEdit>
#include <QPointer>
#include <QSpinBox>

namespace velmo::dialogs {

namespace {

// The construction shown, 1 to 8.
int huidig_user_velmoopbouw_nr = 1;
// The number is a variable of the program, not of the window, so it outlives a released form; this
// reset action brings it back to 1.
const platform::StateReset number_reset([] { huidig_user_velmoopbouw_nr = 1; });

// Holds the one editor window. A QPointer turns null by itself when the form is deleted, which is
// how Edit_uservelmoopbouw_al_form() knows to build a new one.
QPointer<TEdit_uservelmoopbouw_al_form> &editor_form_pointer()
{
    static QPointer<TEdit_uservelmoopbouw_al_form> form;
    return form;
}

// The memo's text as a list, one entry per line. One empty entry at the end is dropped, so "10",
// "16" and a closing newline give two lines and an empty memo gives an empty list. Empty lines in
// between stay, because a line's position says which size it belongs to.
QStringList editor_memo_lines(const QPlainTextEdit *memo)
{
    QStringList lines = memo->toPlainText().split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// The reverse of editor_memo_lines, replacing the whole text. No newline follows the last line.
void set_editor_memo(QPlainTextEdit *memo, const QStringList &lines) { memo->setPlainText(lines.join(QLatin1Char('\n'))); }

// Selects the entry with exactly this text, or shows the text by itself in an editable box. The
// index goes first because selecting an entry also rewrites the edit text: the other way round, a
// text that is not in the list (findText gives -1) would be wiped. A box that is not editable
// ignores setEditText and then shows no selection.
void set_box_text(QComboBox *box, const QString &text)
{
    box->setCurrentIndex(box->findText(text));
    box->setEditText(text);
}

} // namespace

// Builds the window and connects its controls, but fills in no construction: size_system_, the
// shown number and the field contents come from run(), so the handlers read them when they fire,
// not here.
TEdit_uservelmoopbouw_al_form::TEdit_uservelmoopbouw_al_form(QWidget *parent)
    : Form(QStringLiteral("Edit_uservelmoopbouw_al_form"), parent), ui_(std::make_unique<Ui::Edit_uservelmoopbouw_al_form>()),
      binder_(working_copy_binder())
{
    // Creates the widgets, so it has to come before any use of ui_'s members.
    setup_ui(*ui_);
    // The row takes these as numbers when the construction is stored, where a text that is no
    // number would become 0 without a word: each is refused as it is typed instead. The inputs
    // the store checks with messages of their own (conductivity, thickness, temperatures) keep
    // those.
    for (QWidget *input : std::initializer_list<QWidget *>{ui_->CbB_soortelijke_weerstand_fase, ui_->CbB_soortelijke_weerstand_versus_temp_fase,
                                                            ui_->CbB_soortelijke_weerstand_afscherming,
                                                            ui_->CbB_soortelijke_weerstand_versus_temp_afscherming, ui_->E_tan_d})
        binder_->bind({.control = input, .number_entry = true});
    close_when_entries_accepted(*this, ui_->B_close, *binder_);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    platform::set_colour(this, 0xEFEFEF);
    for (QPlainTextEdit *memo : {ui_->M_mm2, ui_->M_mm2_aarde, ui_->M_mm2_nul, ui_->M_mm2_as, ui_->M_buitendiameter, ui_->M_gewicht, ui_->M_prijs})
        platform::use_fixed_width_font(memo);

    // Moves the editor to another construction: check, store the old one, then show the new one.
    // The test on the number makes a signal for the construction already shown do nothing, where
    // it would otherwise store and reload it.
    connect(ui_->SE_nummerkeuze, &QSpinBox::valueChanged, this, [this](int number) {
        if (number == huidig_user_velmoopbouw_nr)
            return;
        // A refused entry keeps the construction that holds it.
        if (!binder_->finish_pending() || !size_lists_are_numbers()) {
            // The box already shows the new number, so it is put back with its signals blocked.
            // Stepping from 3 to 4 with a refused entry leaves both the box and the shown number
            // at 3.
            const QSignalBlocker quiet(ui_->SE_nummerkeuze);
            ui_->SE_nummerkeuze->setValue(huidig_user_velmoopbouw_nr);
            return;
        }
        platform::BusyCursor busy;
        // The shown construction is written before the next is shown, even when a check fails.
        editvelden_naar_vars(shown(), huidig_user_velmoopbouw_nr);
        // The number may change only between these two calls: the store above needs the old number
        // and vars_naar_editvelden reads the new one. Changed earlier, the fields of construction
        // 3 would be written over construction 4.
        huidig_user_velmoopbouw_nr = number;
        vars_naar_editvelden();
    });
    // activated fires for a choice by the user only, not for setCurrentIndex in code, so
    // show_construction calls show_groups itself.
    for (QComboBox *box : {ui_->CbB_aarde_aanwezig, ui_->CbB_nul_aanwezig, ui_->CbB_afscherming_aanwezig, ui_->CbB_armering_aanwezig})
        connect(box, &QComboBox::activated, this, [this] { show_groups(); });
    connect(ui_->RG_bron_warmtegeleidingscoefficient, &platform::RadioGroup::user_changed, this, [this] { zet_warmtegeleiding(); });
    // Replaces a whole size list by default sizes. The materials and the size system are read at
    // the moment of the click, so the list follows what the boxes show then. The phase list has no
    // material box to pass and hands over an empty text.
    const auto fill_default = [this](QPlainTextEdit *memo, DefaultSizes which, QComboBox *material) {
        set_editor_memo(memo, default_sizes(which, size_system_, material ? material->currentText() : QString(),
                                            ui_->CbB_kern_materiaal->currentText()));
    };
    on_click(ui_->B_default_mm2, [fill_default, memo = ui_->M_mm2] { fill_default(memo, DefaultSizes::phase, nullptr); });
    on_click(ui_->B_default_afscherming, [fill_default, memo = ui_->M_mm2_as, material = ui_->CbB_afscherming_materiaal] {
        fill_default(memo, DefaultSizes::screen, material);
    });
    // The earth and neutral defaults offer the phase size, half of it, or the thinnest sizes.
    const struct {
        QPushButton *button;
        QPlainTextEdit *memo;
        QComboBox *material;
        const char *menu;
        DefaultSizes half, small;
    } popups[] = {{ui_->B_default_aarde, ui_->M_mm2_aarde, ui_->CbB_aarde_materiaal, "PMNU_default_aarde", DefaultSizes::earth_half,
                   DefaultSizes::earth_small},
                  {ui_->B_default_nul, ui_->M_mm2_nul, ui_->CbB_nul_materiaal, "PMNU_default_nul", DefaultSizes::neutral_half,
                   DefaultSizes::neutral_small}};
    for (const auto &p : popups) {
        // The window is the menu's parent and deletes it; QPushButton::setMenu does not take
        // ownership.
        auto *menu = new QMenu(this);
        menu->setObjectName(QString::fromLatin1(p.menu));
        const struct {
            const char *suffix, *caption;
            DefaultSizes which;
        } items[] = {{"_phase", "Phase cross section", DefaultSizes::phase},
                     {"_half", "half of phase cross section", p.half},
                     {"_small", "16/25 mm2", p.small}};
        for (const auto &item : items) {
            QAction *action = menu->addAction(QString::fromLatin1(item.caption));
            // Menu name plus suffix, such as PMNU_default_aarde_half, gives each action a name of
            // its own within the window.
            action->setObjectName(QString::fromLatin1(p.menu) + QString::fromLatin1(item.suffix));
            // The memo, size choice and material are captured by value, because popups and items
            // are locals that are gone by the time an action is triggered.
            connect(action, &QAction::triggered, this,
                    [fill_default, memo = p.memo, which = item.which, material = p.material] { fill_default(memo, which, material); });
        }
        p.button->setMenu(menu);
    }
    // OK stores once the open entry is accepted, and closes once the store's checks pass.
    on_click(ui_->B_close, [this] {
        // The lists are checked before the store, and the || stops at the first failure, so a
        // refused line leaves the table unwritten. Setting modal_none takes back the OK and keeps
        // the window open. With any other result nothing is stored.
        if (modal_result() == platform::modal_ok && (!size_lists_are_numbers() || !editvelden_naar_vars(shown(), huidig_user_velmoopbouw_nr)))
            set_modal_result(platform::modal_none);
    });
    // Leaves only on the first answer to the question; any other answer keeps the window and its
    // fields as they are. Nothing is written to the table here.
    on_click(ui_->B_cancel, [this] {
        services::Boodschap question;
        question.kind = services::soort_vraag;
        question.set_texts(QStringLiteral("dialogs.construction.changes_will_be_lost"));
        question.focus = 2;
        if (services::boodschap(question) == platform::ResultFirst)
            set_modal_result(platform::modal_cancel);
    });
    on_click(ui_->B_export, [this] { B_exportClick(); });
    on_click(ui_->B_import, [this] { B_importClick(); });
    set_help_action(this, [] { services::info_help_reset(); });
    services::keys_open_help(*this);
}

TEdit_uservelmoopbouw_al_form::~TEdit_uservelmoopbouw_al_form() = default;

// Collects the fields as they stand, without checking or converting: numbers stay text, and
// choices are box indexes, -1 where nothing is selected. Hidden controls are read too, so the
// sizes of a group that is switched off are still carried along.
UserConstructionForm TEdit_uservelmoopbouw_al_form::shown() const
{
    const Ui::Edit_uservelmoopbouw_al_form &u = *ui_;
    UserConstructionForm f;
    f.omschr = u.E_omschr->text();
    f.kern_materiaal = u.CbB_kern_materiaal->currentText();
    f.mm2 = editor_memo_lines(u.M_mm2);
    f.isolatie = u.CbB_isolatie->currentText();
    f.isolatie_extra = u.CbB_isolatie_extra_laag->currentIndex();
    f.aarde_aanwezig = u.CbB_aarde_aanwezig->currentIndex();
    f.aarde_materiaal = u.CbB_aarde_materiaal->currentText();
    f.mm2_aarde = editor_memo_lines(u.M_mm2_aarde);
    f.nul_aanwezig = u.CbB_nul_aanwezig->currentIndex();
    f.nul_materiaal = u.CbB_nul_materiaal->currentText();
    f.mm2_nul = editor_memo_lines(u.M_mm2_nul);
    f.afscherming_aanwezig = u.CbB_afscherming_aanwezig->currentIndex();
    f.afscherming_materiaal = u.CbB_afscherming_materiaal->currentText();
    f.mm2_as = editor_memo_lines(u.M_mm2_as);
    f.armering_aanwezig = u.CbB_armering_aanwezig->currentIndex();
    f.mantel = u.CbB_mantel->currentText();
    f.functiebehoud = u.CbB_functiebehoud->currentIndex();
    f.enkeladerig = u.CbB_enkeladerig->currentIndex();
    f.flexibel = u.CbB_flexibel->currentIndex();
    f.bron_warmtegeleidingscoefficient = u.RG_bron_warmtegeleidingscoefficient->item_index();
    f.warmtegeleidingscoefficient = u.E_warmtegeleidingscoefficient->text();
    f.warmtegeleiding_relatievedikte = u.E_warmtegeleiding_relatievedikte->text();
    QComboBox *t_max = u.CbB_velmomaxbedrijfstemp;
    f.velmomaxbedrijfstemp = t_max->currentText();
    // True while the box shows its first entry, which show_construction then selects by index
    // instead of by text. The count test keeps an empty box, whose text equals the empty
    // itemText(0), from passing as the default.
    f.velmomaxbedrijfstemp_default = t_max->count() > 0 && t_max->currentText() == t_max->itemText(0);
    f.velmomaxkortsltemp = u.CbB_velmomaxkortsltemp->currentText();
    f.soortelijke_weerstand_fase = u.CbB_soortelijke_weerstand_fase->currentText();
    f.soortelijke_weerstand_versus_temp_fase = u.CbB_soortelijke_weerstand_versus_temp_fase->currentText();
    f.soortelijke_weerstand_afscherming = u.CbB_soortelijke_weerstand_afscherming->currentText();
    f.soortelijke_weerstand_versus_temp_afscherming = u.CbB_soortelijke_weerstand_versus_temp_afscherming->currentText();
    f.buitendiameter = editor_memo_lines(u.M_buitendiameter);
    f.gewicht = editor_memo_lines(u.M_gewicht);
    f.prijs = editor_memo_lines(u.M_prijs);
    f.tan_d = u.E_tan_d->text();
    return f;
}

// Puts a construction into the fields, for a table row as well as for an imported file. The table
// is not touched; the values reach it at the next store.
void TEdit_uservelmoopbouw_al_form::show_construction(const UserConstructionForm &f)
{
    const Ui::Edit_uservelmoopbouw_al_form &u = *ui_;
    // An index outside the box's list becomes -1, no selection: 5 in a box of three entries shows
    // nothing chosen.
    const auto box_index = [](QComboBox *box, int index) { box->setCurrentIndex(index >= 0 && index < box->count() ? index : -1); };
    u.E_omschr->setText(f.omschr);
    set_box_text(u.CbB_kern_materiaal, f.kern_materiaal);
    set_editor_memo(u.M_mm2, f.mm2);
    set_box_text(u.CbB_isolatie, f.isolatie);
    box_index(u.CbB_isolatie_extra_laag, f.isolatie_extra);
    box_index(u.CbB_aarde_aanwezig, f.aarde_aanwezig);
    set_box_text(u.CbB_aarde_materiaal, f.aarde_materiaal);
    set_editor_memo(u.M_mm2_aarde, f.mm2_aarde);
    box_index(u.CbB_nul_aanwezig, f.nul_aanwezig);
    set_box_text(u.CbB_nul_materiaal, f.nul_materiaal);
    set_editor_memo(u.M_mm2_nul, f.mm2_nul);
    box_index(u.CbB_afscherming_aanwezig, f.afscherming_aanwezig);
    set_box_text(u.CbB_afscherming_materiaal, f.afscherming_materiaal);
    set_editor_memo(u.M_mm2_as, f.mm2_as);
    box_index(u.CbB_armering_aanwezig, f.armering_aanwezig);
    set_box_text(u.CbB_mantel, f.mantel);
    box_index(u.CbB_functiebehoud, f.functiebehoud);
    box_index(u.CbB_enkeladerig, f.enkeladerig);
    box_index(u.CbB_flexibel, f.flexibel);
    u.RG_bron_warmtegeleidingscoefficient->set_item_index(f.bron_warmtegeleidingscoefficient);
    u.E_warmtegeleidingscoefficient->setText(f.warmtegeleidingscoefficient);
    u.E_warmtegeleiding_relatievedikte->setText(f.warmtegeleiding_relatievedikte);
    QComboBox *t_max = u.CbB_velmomaxbedrijfstemp;
    if (f.velmomaxbedrijfstemp_default && t_max->count() > 0)
        t_max->setCurrentIndex(0);
    else
        set_box_text(t_max, f.velmomaxbedrijfstemp);
    set_box_text(u.CbB_velmomaxkortsltemp, f.velmomaxkortsltemp);
    set_box_text(u.CbB_soortelijke_weerstand_fase, f.soortelijke_weerstand_fase);
    set_box_text(u.CbB_soortelijke_weerstand_versus_temp_fase, f.soortelijke_weerstand_versus_temp_fase);
    set_box_text(u.CbB_soortelijke_weerstand_afscherming, f.soortelijke_weerstand_afscherming);
    set_box_text(u.CbB_soortelijke_weerstand_versus_temp_afscherming, f.soortelijke_weerstand_versus_temp_afscherming);
    set_editor_memo(u.M_buitendiameter, f.buitendiameter);
    set_editor_memo(u.M_gewicht, f.gewicht);
    set_editor_memo(u.M_prijs, f.prijs);
    u.E_tan_d->setText(f.tan_d);
    // Both come last because they derive the visible controls from the radio group and presence
    // boxes filled above. Run earlier, they would show the groups of the previous construction.
    zet_warmtegeleiding();
    show_groups();
}

// Reloads the fields from the row of the shown number, dropping whatever was in them. The number
// is used as the index unchanged. The dialogs:: prefix is needed to reach the free function, since
// this member has the same name and hides it.
void TEdit_uservelmoopbouw_al_form::vars_naar_editvelden()
{
    show_construction(dialogs::vars_naar_editvelden(model::velmotypen()[huidig_user_velmoopbouw_nr]));
}

// Shows the material, sizes and default button of each conductor that is present. Index 1 means
// present; 0 and -1 both hide the group. Hiding matters beyond the looks: size_lists_are_numbers
// skips a hidden list, while its text is kept and returns when the group is shown again.
void TEdit_uservelmoopbouw_al_form::show_groups()
{
    const Ui::Edit_uservelmoopbouw_al_form &u = *ui_;
    const auto present = [](const QComboBox *box) { return box->currentIndex() == 1; };
    const auto group = [](std::initializer_list<QWidget *> controls, bool visible) {
        for (QWidget *control : controls)
            control->setVisible(visible);
    };
    group({u.L_mm2_aarde, u.CbB_aarde_materiaal, u.M_mm2_aarde, u.B_default_aarde}, present(u.CbB_aarde_aanwezig));
    group({u.L_mm2_nul, u.CbB_nul_materiaal, u.M_mm2_nul, u.B_default_nul}, present(u.CbB_nul_aanwezig));
    // The armour has no sizes of its own: it takes the screen's.
    group({u.L_mm2_as, u.CbB_afscherming_materiaal, u.M_mm2_as, u.B_default_afscherming},
          present(u.CbB_afscherming_aanwezig) || present(u.CbB_armering_aanwezig));
}

// Switches between two ways of giving the thermal conductivity: with item 1 the value and relative
// thickness are typed in and the insulation box disappears, with any other item only the
// insulation shows.
void TEdit_uservelmoopbouw_al_form::zet_warmtegeleiding()
{
    const bool entered = ui_->RG_bron_warmtegeleidingscoefficient->item_index() == 1;
    const Ui::Edit_uservelmoopbouw_al_form &u = *ui_;
    for (QWidget *control : std::initializer_list<QWidget *>{u.CbB_isolatie, u.L_isolatie})
        control->setVisible(!entered);
    for (QWidget *control : std::initializer_list<QWidget *>{u.E_warmtegeleidingscoefficient, u.L_warmtegeleidingscoefficient1,
                                                              u.L_warmtegeleidingscoefficient2, u.E_warmtegeleiding_relatievedikte,
                                                              u.L_warmtegeleiding_relatievedikte1, u.L_warmtegeleiding_relatievedikte2})
        control->setVisible(entered);
}

// Blocks or frees the four buttons that close the window or work with files; B_importClick uses it
// around its work.
void TEdit_uservelmoopbouw_al_form::enable_bereken_knoppen(bool enabled)
{
    for (QPushButton *button : {ui_->B_close, ui_->B_cancel, ui_->B_export, ui_->B_import})
        button->setEnabled(enabled);
}

// True when each list that is in use can be stored. It stops at the first bad line, reports it and
// puts the focus in that list, so one message appears at a time.
bool TEdit_uservelmoopbouw_al_form::size_lists_are_numbers()
{
    // The store reads a line that is no number as 0, which would be an earth or neutral of 0 mm²
    // or a diameter of 0 for that size: such a line is refused with its list and number. An
    // empty line is no size. The conductor sizes are not checked: their count ends at the first
    // line that is no size.
    const Ui::Edit_uservelmoopbouw_al_form &u = *ui_;
    const struct {
        QPlainTextEdit *memo;
        QLabel *caption;
    } lists[] = {{u.M_mm2_aarde, u.L_mm2_aarde}, {u.M_mm2_nul, u.L_mm2_nul},       {u.M_mm2_as, u.L_mm2_as},
                 {u.M_buitendiameter, u.L_buitendiameter}, {u.M_gewicht, u.L_gewicht}, {u.M_prijs, u.L_prijs}};
    for (const auto &list : lists) {
        // isHidden tells whether the control itself was hidden, as show_groups does. isVisible
        // would also be false while the window as a whole is not on screen, and would then skip
        // every list.
        if (list.memo->isHidden())
            continue;
        const QStringList lines = editor_memo_lines(list.memo);
        for (int k = 0; k < lines.size() && k < construction_sizes; ++k) {
            const QString text = lines[k].trimmed();
            if (text.isEmpty() || model::read_typed_number(text).valid)
                continue;
            services::toon_bericht(QStringLiteral("dialogs.construction.size_list_line_not_a_number"),
                                   {caption_as_name(list.caption), QString::number(k + 1), text});
            list.memo->setFocus();
            return false;
        }
    }
    return true;
}

// Writes the fields as shown to a .ucf file, including changes not yet stored; the table is
// neither read nor written. The checks come before the file dialog, so a bad entry is reported
// before a name is asked.
void TEdit_uservelmoopbouw_al_form::B_exportClick()
{
    if (!binder_->finish_pending() || !size_lists_are_numbers())
        return;
    platform::BusyCursor busy;
    platform::FileChoice choice = services::file_dialog(services::FileDialog::user_construction_export);
    choice.folder = services::projekt_filepath;
    const std::optional<QString> chosen = platform::interaction().choose_file(choice);
    if (!chosen)
        return;
    const QFileInfo info(*chosen);
    // Strips only a ucf extension, in upper or lower case, before .ucf is added again below:
    // "kabel.UCF" becomes kabel.ucf, while "kabel.v2" keeps its dot and becomes kabel.v2.ucf.
    const QString name = info.suffix().compare(QLatin1String("ucf"), Qt::CaseInsensitive) == 0 ? info.completeBaseName() : info.fileName();
    UserConstructionForm f = shown();
    // A construction still called noname, in any mix of case, takes the file's name. Both the copy
    // being written and the field get it, so that file and window agree.
    if (f.omschr.toUpper() == QLatin1String("NONAME")) {
        f.omschr = name;
        ui_->E_omschr->setText(name);
    }
    platform::TextWriter file;
    const QString path = info.absoluteDir().filePath(name + QStringLiteral(".ucf"));
    if (!services::open_file_write(file, path, false))
        return;
    for (const QString &line : ucf_lines(f))
        file.write_line(line);
    services::commit_file_write(file, false);
}

// Reads a .ucf file into the fields only. The steps are nested instead of returning early, so that
// each way out, a cancelled dialog included, reaches the end where the buttons are enabled again.
void TEdit_uservelmoopbouw_al_form::B_importClick()
{
    enable_bereken_knoppen(false);
    platform::FileChoice choice = services::file_dialog(services::FileDialog::user_construction_import);
    choice.folder = services::projekt_filepath;
    if (const std::optional<QString> chosen = platform::interaction().choose_file(choice)) {
        platform::TextReader file;
        if (services::open_file_read(file, *chosen, false, 975)) {
            int version = ucf_current_version;
            bool go_on = true;
            // A failed version test offers conversion. The second answer stops the import;
            // otherwise version 0 marks that the number must still be taken from the file itself.
            if (!services::test_versie_nr(file, *chosen, ucf_current_version, true)) {
                go_on = services::toon_bericht(QStringLiteral("dialogs.user_devices.converting_older_file")) != platform::ResultSecond;
                version = 0;
            }
            QStringList lines;
            // Opened again after the version test, so that lines[0] is the file's first line,
            // which the version is read from below.
            if (go_on && services::open_file_read(file, *chosen, false, version == 0 ? 976 : 975)) {
                while (!file.at_end())
                    lines.append(file.read_line());
                file.close();
                // toInt gives 0 for a text that is no number, and an empty file gives 0 as well;
                // ucf_version_readable then decides whether reading goes on.
                if (version == 0)
                    version = lines.isEmpty() ? 0 : lines[0].trimmed().toInt();
            }
            if (go_on && ucf_version_readable(version)) {
                // Starts from the fields as they stand, and read_ucf works on this copy. After a
                // malformed line the copy is dropped, so the window never shows a half-read file.
                UserConstructionForm f = shown();
                if (const std::optional<UcfFault> fault = read_ucf(lines, version, f)) {
                    const QString line = QString::number(fault->line);
                    services::toon_bericht(QStringLiteral("dialogs.construction.file_line_malformed"), {line, *chosen});
                } else {
                    show_construction(f);
                }
            }
        }
    }
    show_groups();
    zet_warmtegeleiding();
    enable_bereken_knoppen(true);
}

// Prepares the window for one session and shows it modally; true only when it was closed with
// modal_ok. The same form serves each opening, so everything that depends on the arguments is set
// anew here.
bool TEdit_uservelmoopbouw_al_form::run(int module, int size_system, int number, bool with_number_choice)
{
    size_system_ = size_system;
    // Limits the number to the table's user rows before it is used as an index: 0 opens
    // construction 1.
    huidig_user_velmoopbouw_nr = std::clamp(number, 1, model::user_type_count);
    ui_->P_keuze_usernr->setVisible(with_number_choice);
    vars_naar_editvelden();
    {
        QSpinBox *spin = ui_->SE_nummerkeuze;
        // setRange can shift the box's value and setValue changes it, and either would run the
        // change handler. A box standing at 0 while construction 5 is loaded would be pushed to 1,
        // and the handler would then store 5 and show 1.
        const QSignalBlocker quiet(spin);
        spin->setRange(1, model::user_type_count);
        spin->setValue(huidig_user_velmoopbouw_nr);
    }
    const int colour = engineering::bepaal_velmoform_kleur(module, 21);
    // 999 stands for no colour: both panels then stay as they are.
    if (colour != 999)
        for (QWidget *panel : std::initializer_list<QWidget *>{ui_->P_keuze_usernr, ui_->P_velmo_konstruktie})
            platform::set_colour(panel, colour);
    // With the chooser, moving to another number has already stored the one before, which the
    // cancel handler does not undo. Without it, only OK stores.
    ui_->B_cancel->setVisible(!with_number_choice);
    platform::set_caption(ui_->B_close,
                          with_number_choice ? services::interface_text(u"services.button.B_close_caption") : QStringLiteral("&OK"));
    // Follows the visibility changes and the caption, since the size is computed from the controls
    // that are then showing.
    adjustSize();
    if (show_modal() != platform::modal_ok)
        return false;
    // Every list that names zuded types shows the changed construction.
    texts::teksten_per_taal_inladen(-1);
    return true;
}

// Gives the one editor, built at the first call and again after a release. It has no parent, so it
// lives until release_Edit_uservelmoopbouw_al_form deletes it. Its texts are set once, at
// creation.
TEdit_uservelmoopbouw_al_form &Edit_uservelmoopbouw_al_form()
{
    QPointer<TEdit_uservelmoopbouw_al_form> &form = editor_form_pointer();
    if (!form) {
        form = new TEdit_uservelmoopbouw_al_form;
        texts::zet_teksten_van_venster(form->objectName());
    }
    return *form;
}

// Harmless without a window, as deleting null does nothing. References obtained earlier from
// Edit_uservelmoopbouw_al_form() are invalid afterwards.
void release_Edit_uservelmoopbouw_al_form() { delete editor_form_pointer().data(); }

// The entry point for callers. Of zuded only is_awg is used: it becomes the size system from which
// the default size lists are made.
bool voorbereiden_en_open_uservelmoopbouw_form(int module, const model::lijst2 &zuded, int number, bool with_number_choice)
{
    return Edit_uservelmoopbouw_al_form().run(module, zuded.is_awg, number, with_number_choice);
}

} // namespace velmo::dialogs
