// Renders every window of the program offscreen (Qt's offscreen platform) to PNG files, one
// per window, filled with sample texts in the chosen language, so that a window can be looked
// at without starting the program.
//
//   velmo_render_windows <output folder> [nl|en|de] [--zoom=<percent>] [--check-fit] [--check-values] [--check-sideways] [--no-images] [--shown-texts]
//                        [--family=<family>]
//
// --zoom scales the windows as the stored zoom does at start (115, 130, 150, 85, 70 or 60);
// --check-fit fails every window that does not lie inside the screen's available area as it is
// shown (the windows then size themselves to the screen instead of to their whole content), and
// every result field that cuts its value; --check-values sizes the windows so too but checks
// the result fields only; --check-sideways sizes them so too and fails every window (apart from
// those of `sideways_left`) where a panel of it scrolls sideways;
// --no-images builds, shows and checks every window but writes no files (the fit tests, which
// need the windows' places and not their pictures); --shown-texts writes no pictures either, only
// <folder>/<name>.shown with the texts a user can see or pop up (see write_shown_texts), which
// check_window_languages.py compares between the languages.
// --family renders one family of windows only (see `window_families`): the windows of a family
// build on each other's state, never on another family's, so each family starts from the
// renderer's own start and the families can be rendered side by side, each in a process of its
// own, with the same pictures and texts as one render of them all.
// The screen is the platform's: with Qt's offscreen platform, for example
//   QT_QPA_PLATFORM=offscreen:configfile=devtools/render_windows/screen_1280x800.json
//
// Prints the name of each window rendered (the file is <folder>/<name>.png, with the texts of
// its controls in <folder>/<name>.texts, so that two renders can be compared word for word,
// tooltips and hidden pages included, and the name a refused entry gives each checked field).
// Fails when a window cannot be built or rendered, when Qt warns while doing so, when a window
// was built that no entry below renders, or when a refusal would name a field of a rendered
// window by its control name.
#include "help/help_file.h"
#include "help/ui/vqmhelp_form.h"
#include "platform/settings_store.h"
#include "platform/shown_pauses.h"
#include "platform/ui/column_layout.h"
#include "platform/ui/fallback_message_form.h"
#include "platform/ui/form.h"
#include "platform/ui/modal_driver.h"
#include "platform/ui/qt_user_interaction.h"
#include "platform/user_interaction.h"
#include "services/boodschap.h"
#include "services/button_texts.h"
#include "services/help_reference.h"
#include "services/language.h"
#include "services/note_pads.h"
#include "services/plot_output.h"
#include "services/startup_state.h"
#include "services/ui/help_keys.h"
#include "services/ui/infostructuur_form.h"
#include "services/ui/infotekst_al_form.h"
#include "services/ui/test_canvas_moves_form.h"
#include "services/ui/vqmlistbox_form.h"
#include "services/ui/vqmmemo_form.h"
#include "services/ui/vqmprocd_form.h"
#include "services/ui/vqmprocg_form.h"
#include "services/ui/vqmwaardeopvragen_form.h"
#include "services/value_query.h"
#include "model/data_model.h"
#include "model/ui/record_binding.h"
#include "model/program_state.h"
#include "print/ui/Velmoprinterinfo_al_form.h"
#include "print/ui/vqmprinterlogo_form.h"
#include "services/settings_access.h"
#include "shell/ui/Instellingen_algemeen_al_form.h"
#include "shell/ui/Instellingen_berekening_al_form.h"
#include "shell/ui/Kiestaalenspanning_al_form.h"
#include "shell/ui/Menu_updatebeheer_al_form.h"
#include "shell/ui/velmomnu_form.h"
#include "shell/ui/vqmcsv_form.h"
#include "shell/ui/about_al_form.h"
#include "shell/ui/kiesmodule_form.h"
#include "shell/ui/language_switch.h"
#include "shell/ui/project_file_commands.h"
#include "list/transfers/list_row_transfer.h"
#include "files/project_writer.h"
#include "velmo_version.h"
#include "shell/ui/vqminfoplaatje_form.h"
#include "shell/ui/Velmou9_form.h"
#include "pv/ui/velmou8_form.h"
#include "model/tool_records.h"
#include "shell/ui/vqmloading_form.h"
#include "shell/ui/zoom_windows.h"
#include "dialogs/ui/Edit_DCinstellingen_al_form.h"
#include "dialogs/ui/Edit_DCvoeding_al_form.h"
#include "dialogs/ui/Edit_DrieTweefasenkortsl_al_form.h"
#include "dialogs/ui/Edit_brandveilig_al_form.h"
#include "dialogs/ui/Edit_spanningsstelsel_al_form.h"
#include "dialogs/ui/Edit_voedingskracht_al_form.h"
#include "dialogs/ui/Edit_stepuptrafo_al_form.h"
#include "dialogs/ui/Wizard_schatten_kortsluitvermogen_al_form.h"
#include "platform/ui/radio_group.h"
#include "engineering/new_project_steps.h"
#include "model/data_folders.h"
#include "model/data_model.h"
#include "model/initialize_variables.h"
#include "model/program_state.h"
#include "services/settings_access.h"
#include "shell/new_project_data.h"
#include "texts/ui/screen_texts.h"
#include "model/notice_flags.h"
#include "model/arc_flash_records.h"
#include "zuded/ui/Velmou12_form.h"
#include "zuded/ui/Velmou14_al_form.h"
#include "zuded/ui/Wizard_vlamboog_al_form.h"
#include "zuded/ui/Edit_levensduur_al_form.h"
#include "zuded/ui/Edit_aanvraagformulier_al_form.h"
#include "zuded/ui/Edit_velmoprijsinfo_al_form.h"
#include "zuded/ui/vqmpickdate_form.h"
#include "zuded/ui/Velmou15_al_form.h"
#include "zuded/ui/velmou16_form.h"
#include "transformer/ui/velmou3_form.h"
#include "trunk/dc_trunk.h"
#include "trunk/ui/velmou2_form.h"
#include "tools/ui/Edit_omrekentool_kWkVAI_al_form.h"
#include "tools/ui/Edit_rekenmachine_al_form.h"
#include "model/calculator_state.h"
#include "tools/ui/Velmou6_al_form.h"
#include "pv/ui/Wizard_PVkeuze_al_form.h"
#include "pv/ui/velmou84_form.h"
#include "tools/ui/Velmou7_form.h"
#include "list/ui/Velmou501_form.h"
#include "list/calculation/list_calculation_run.h"
#include "list/ui/Velmou53_form.h"
#include "list/ui/energiebalans_opties_form.h"
#include "list/cells/list_cells.h"
#include "list/ui/list_parameter_set_commands.h"
#include "list/ui/list_row_edit_command.h"
#include "list/ui/velmou51_form.h"
#include "list/ui/velmou52_form.h"
#include "list/ui/velmou561_form.h"
#include "list/ui/velmou58_form.h"
#include "list/ui/velmou5_specs.h"
#include "services/words.h"
#include "list/ui/velmou5_form.h"
#include "list/ui/velmou5_tools.h"
#include "model/list_table.h"
#include "trunk/ui/velmou41_form.h"
#include "trunk/ui/velmou4_form.h"
#include "transformer/ui/velmou32_form.h"
#include "transformer/ui/velmou31_form.h"
#include "transformer/ui/station_paramset.h"
#include "transformer/ui/velmou331_form.h"
#include "transformer/station_graph.h"
#include "model/project_globals.h"
#include "zuded/ui/Edit_LCA_al_form.h"
#include "zuded/ui/Edit_alleswatmetafs_tijd_temakenheeft_al_form.h"
#include "dialogs/ui/Edit_aantalbanen_ernaastonder_al_form.h"
#include "dialogs/ui/Edit_grondcyclus_al_form.h"
#include "dialogs/ui/Edit_mantelparameters_al_form.h"
#include "dialogs/ui/Edit_flexibel_al_form.h"
#include "dialogs/ui/Edit_motorrendement_plus_al_form.h"
#include "dialogs/ui/Edit_supergeleidend_al_form.h"
#include "dialogs/ui/Edit_generator_al_form.h"
#include "dialogs/ui/Edit_softstarter_al_form.h"
#include "dialogs/ui/Edit_stofwind_al_form.h"
#include "dialogs/ui/Edit_vsd_al_form.h"
#include "dialogs/ui/Wizard_veiligheidkeuze_al_Form.h"
#include "dialogs/ui/Wizard_toepassing_al_form.h"
#include "dialogs/ui/Wizard_velmokeuze_al_form.h"
#include "dialogs/ui/Edit_tweederoute_al_form.h"
#include "dialogs/ui/Edit_uservelmoopbouw_al_form.h"
#include "dialogs/ui/Edit_velmogegevens_al_form.h"
#include "dialogs/ui/Edit_veiligheidgegevens_al_form.h"
#include "dialogs/ui/Edit_electronictrip_al_form.h"
#include "dialogs/ui/Edit_userveiligheid_al_form.h"
#include "model/veiligheidtypen.h"
#include "model/veiligheidtype.h"
#include "model/program_state.h"
#include "dialogs/zuded_data.h"
#include "model/conductor_tables.h"
#include "dialogs/ui/Edit_naast_elkaar_ivmparallmeetellen_al_form.h"
#include "dialogs/ui/Wizard_grondwaterpeil_al_form.h"
#include "dialogs/ui/Wizard_legwijzeconfiguratie_al_form.h"
#include "dialogs/ui/Wizard_enkeladerig_al_form.h"
#include "dialogs/ui/Wizard_naast_elkaar_al_form.h"
#include "sizing/laying_wizard.h"
#include "model/velmotype.h"
#include "model/velmotypen.h"
#include "zuded/ui/VelmoColorconvention_form.h"
#include "zuded/ui/velmou131_form.h"
#include "zuded/ui/velmou1_form.h"
#include "zuded/ui/velmou1_bindings.h"
#include "zuded/ui/velmou1_controls.h"
#include "zuded/zuded_graph.h"
#include "zuded/ui/velmou1_state_ui.h"

#include <QAction>
#include <QLineEdit>
#include <QApplication>
#include <QProgressBar>
#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QAbstractSpinBox>
#include <QDir>
#include <QFile>
#include <QDeadlineTimer>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QMetaProperty>
#include <QTabWidget>
#include <QTableView>
#include <QPainter>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextEdit>
#include <QTextStream>
#include <array>
#include <cstdio>
#include <cstring>
#include <exception>
#include <functional>

namespace {

using velmo::platform::Form;

QStringList qt_warnings;

// Qt's offscreen platform says so for window calls it has no use for; that is no fault of a window.
void record_warnings(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtDebugMsg || type == QtInfoMsg || message.startsWith(QLatin1String("This plugin does not support")))
        return;
    qt_warnings.append(message);
    std::fprintf(stderr, "%s\n", qPrintable(message));
}

// One line per text of the window and each control below it, in the order the controls were
// made: its caption, title, text and hint properties, the entries of lists
// and the captions and hints of pages and actions.
void write_texts(const QWidget &window, const QString &file)
{
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    QTextStream stream(&out);
    const auto escaped = [](QString text) {
        return text.replace(QLatin1Char('\\'), QLatin1String("\\\\")).replace(QLatin1Char('\r'), QLatin1String("\\r")).replace(QLatin1Char('\n'), QLatin1String("\\n"));
    };
    static const char *const properties[] = {"windowTitle", "title", "text", "plainText", "currentText",
                                             "placeholderText", "prefix", "suffix", "specialValueText",
                                             "toolTip", "statusTip", "whatsThis"};
    QList<const QObject *> objects{&window};
    for (const QObject *child : window.findChildren<QObject *>())
        objects.append(child);
    for (const QObject *object : std::as_const(objects)) {
        const QString name = object->objectName() + QLatin1Char(' ') + QLatin1String(object->metaObject()->className());
        for (const char *property : properties) {
            const int index = object->metaObject()->indexOfProperty(property);
            if (index < 0)
                continue;
            const QVariant value = object->metaObject()->property(index).read(object);
            if (value.typeId() == QMetaType::QString)
                stream << name << '.' << property << '=' << escaped(value.toString()) << '\n';
        }
        if (const auto *box = qobject_cast<const QComboBox *>(object))
            for (int i = 0; i < box->count(); ++i)
                stream << name << ".item" << i << '=' << escaped(box->itemText(i)) << '\n';
        if (const auto *list = qobject_cast<const QListWidget *>(object))
            for (int i = 0; i < list->count(); ++i)
                stream << name << ".item" << i << '=' << escaped(list->item(i)->text()) << '\n';
        if (const auto *tabs = qobject_cast<const QTabWidget *>(object))
            for (int i = 0; i < tabs->count(); ++i)
                stream << name << ".page" << i << '=' << escaped(tabs->tabText(i)) << '|' << escaped(tabs->tabToolTip(i)) << '\n';
        if (const auto *widget = qobject_cast<const QWidget *>(object))
            for (const QAction *action : widget->actions())
                stream << name << ".action=" << escaped(action->text()) << '|' << escaped(action->toolTip()) << '\n';
        if (const auto *widget = qobject_cast<const QWidget *>(object); widget && widget->property(velmo::model::checked_entry_property).toBool())
            stream << name << ".refusalName=" << escaped(velmo::model::refusal_name(widget)) << '\n';
    }
}

// The texts a user meets on the window as shown: of each visible control its caption, title,
// text and hint, the items of its lists and pages, and the items of its menus and popup menus
// (which show when they are opened). One line per text, "<control> <class>.<what>=<text>".
void write_shown_texts(const QWidget &window, const QString &file, bool with_results = false)
{
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    QTextStream stream(&out);
    const auto line = [&stream](const QObject &object, const QString &what, QString text) {
        text.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
        if (!text.trimmed().isEmpty())
            stream << object.objectName() << ' ' << object.metaObject()->className() << '.' << what << '=' << text << '\n';
    };
    static const char *const properties[] = {"windowTitle", "title", "text", "placeholderText", "prefix", "suffix",
                                             "specialValueText", "toolTip"};
    QList<const QWidget *> widgets{&window};
    for (const QWidget *child : window.findChildren<QWidget *>())
        widgets.append(child);
    for (const QWidget *widget : std::as_const(widgets)) {
        const auto *menu = qobject_cast<const QMenu *>(widget);
        if (!menu && !widget->isVisible())
            continue;
        // An editable field shows what the user or the calculation put there, not a caption.
        if (!menu && !qobject_cast<const QLineEdit *>(widget) && !qobject_cast<const QTextEdit *>(widget))
            for (const char *property : properties) {
                const int index = widget->metaObject()->indexOfProperty(property);
                if (index >= 0)
                    line(*widget, QLatin1String(property), widget->metaObject()->property(index).read(widget).toString());
            }
        else
            line(*widget, QStringLiteral("toolTip"), widget->toolTip());
        // A calculation's results as they stand: a read-only field's text and a read-only
        // text's lines.
        if (const auto *field = qobject_cast<const QLineEdit *>(widget); with_results && field && field->isReadOnly())
            line(*widget, QStringLiteral("text"), field->text());
        if (const auto *text = qobject_cast<const QTextEdit *>(widget); with_results && text && text->isReadOnly()) {
            const QStringList lines = text->toPlainText().split(QLatin1Char('\n'));
            for (qsizetype i = 0; i < lines.size(); ++i)
                line(*widget, QStringLiteral("line%1").arg(i), lines[i]);
        }
        if (const auto *box = qobject_cast<const QComboBox *>(widget))
            for (int i = 0; i < box->count(); ++i)
                line(*widget, QStringLiteral("item%1").arg(i), box->itemText(i));
        if (const auto *list = qobject_cast<const QListWidget *>(widget))
            for (int i = 0; i < list->count(); ++i)
                line(*widget, QStringLiteral("item%1").arg(i), list->item(i)->text());
        if (const auto *tabs = qobject_cast<const QTabWidget *>(widget))
            for (int i = 0; i < tabs->count(); ++i)
                line(*widget, QStringLiteral("page%1").arg(i), tabs->tabText(i));
        if (menu)
            for (const QAction *action : menu->actions())
                if (action->isVisible())
                    line(*widget, QStringLiteral("action:") + action->objectName(), action->text());
    }
}

// A refused entry's message names its field in the user's words: never by the control's name.
QStringList unnamed_fields(const QWidget &window, const QString &name)
{
    QStringList unnamed;
    for (const QWidget *field : window.findChildren<QWidget *>())
        if (field->property(velmo::model::checked_entry_property).toBool()) {
            const QString called = velmo::model::refusal_name(field);
            if (called.trimmed().isEmpty() || called == field->objectName())
                unnamed.append(QStringLiteral("window %1: a refusal names the field %2 by its control name")
                                   .arg(name, field->objectName()));
        }
    return unnamed;
}

// The families of windows, each named with the first entry of `render_all` that is its own; the
// entries after it up to the next family's first are the family's. A family rendered alone first
// runs the entries of earlier families whose state its windows show (`needs`), without rendering
// their windows: its own then look as in one render of them all.
struct WindowFamily {
    const char *name;
    const char *first;
    std::array<const char *, 4> needs;
};
constexpr WindowFamily window_families[] = {
    // the shared windows, the main window, the zuded window and its dialogs
    {"zuded", "message", {}},
    // the trunk windows and the tools
    {"trunk", "trunk window", {"zuded"}},
    // the zuded list and its windows
    {"list", "zuded list window", {"zuded"}},
    // the station, the PV array and the station's parameter sets
    {"station", "transformer window", {"zuded", "trunk window"}},
    // the remaining dialogs, the help viewer and the small windows
    {"dialogs", "service life", {"zuded", "energy balance options"}},
};

bool is_window_family(const QString &name)
{
    for (const WindowFamily &family : window_families)
        if (name == QLatin1String(family.name))
            return true;
    return false;
}

class Renderer {
public:
    Renderer(const QString &folder, int language) : folder(folder), j(language) {}

    // The text of the chosen language.
    QString tr3(const char *nl, const char *en, const char *de) const
    {
        return QString::fromUtf8(j == 0 ? nl : j == 2 ? de : en);
    }

    // Writes the window as it is shown now.
    // Layouts and scroll bars settle in posted events; a nested layout asks its parent again,
    // so one pass is not always enough.
    static void settle()
    {
        for (int pass = 0; pass < 4; ++pass)
            QCoreApplication::processEvents();
    }

    // Each result field shown holds its value whole: the text the window put there, and the
    // longest value the field is declared to show (the property "longestValue"), fit between its
    // frame and margins; a cut value reads as another one ("5x185)" for "3x(5x185)").
    void check_values(QWidget &window, const QString &name)
    {
        if (!values_checked || !window.isVisible())
            return;
        for (QLineEdit *field : window.findChildren<QLineEdit *>()) {
            if (field->property("role").toString() != QLatin1String("result") || !field->isVisible())
                continue;
            // A field of words keeps its column's width (see check_columns), its sentence shown
            // from the start.
            if (field->property("sentence").toBool())
                continue;
            const QMargins margins = field->textMargins();
            QStyleOptionFrame option;
            option.initFrom(field);
            const int frame = field->hasFrame() ? field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, field) : 0;
            // Two pixels each side are the line edit's own margin around its text.
            const int room = field->width() - 2 * frame - margins.left() - margins.right() - 4;
            for (const QString &value : {field->text(), field->property("longestValue").toString()}) {
                if (value.trimmed().isEmpty())
                    continue;
                const int needed = field->fontMetrics().horizontalAdvance(value);
                if (needed > room)
                    failures.append(QStringLiteral("window %1: result field %2 cuts \"%3\" (%4 of %5 pixels)")
                                        .arg(name, field->objectName(), value)
                                        .arg(needed)
                                        .arg(room));
            }
        }
    }

    // None of the window's panels scrolls sideways: its columns fit the screen's width, and the
    // height alone may scroll.
    void check_sideways(QWidget &window, const QString &name)
    {
        if (!sideways_checked || !window.isVisible() || sideways_left.contains(window.objectName()))
            return;
        for (QScrollArea *area : window.findChildren<QScrollArea *>()) {
            if (!area->isVisible() || !area->widget() || scrolls_sideways_by_design.contains(window.objectName() + u'/' + area->objectName()))
                continue;
            // What the content needs beyond the visible width (the scroll bar's range once the
            // layout has run).
            const int over = std::max(area->horizontalScrollBar()->maximum(),
                                      area->widget()->minimumSizeHint().width() - area->viewport()->width());
            if (over > 0)
                failures.append(QStringLiteral("window %1: %2 scrolls sideways by %3 pixels").arg(name, area->objectName()).arg(over));
        }
    }

    // The columns a window's panel of columns (a `ColumnLayout`) puts its items in: as many
    // lanes as distinct left edges of the items shown.
    static int lanes_of(const QWidget &panel)
    {
        QList<int> lefts;
        QLayout *layout = panel.layout();
        for (int i = 0; layout && i < layout->count(); ++i) {
            const QLayoutItem *item = layout->itemAt(i);
            if (item && !item->isEmpty() && !lefts.contains(item->geometry().x()))
                lefts.append(item->geometry().x());
        }
        return int(lefts.size());
    }

    // A window keeps its columns in every state it is shown in (before and after Calculate, after
    // one that failed, with a list row or the PV wizard's zuded copied in, a station reopened and
    // given another language): a panel of columns of a state puts its items in no fewer lanes
    // than the render of the same window and display level before it (`kept_columns`), and on a
    // screen 1600 points wide at the design size the single zuded keeps its three and the station
    // its inputs beside the diagram and results (`design_columns`). A text a state writes (a
    // failed run's criterion, a start-here hint, a list board's name) that widens a column past
    // its share would drop the columns under each other, and the window would scroll far.
    void check_columns(QWidget &window, const QString &name)
    {
        if (!frames_checked || !window.isVisible())
            return;
        // A screen of 1600 points at least, as Qt lays it out (1600 pixels at 150 % are 1067 points).
        const bool large_screen = window.screen() && window.screen()->geometry().width() >= 1600;
        for (QWidget *panel : window.findChildren<QWidget *>()) {
            if (!panel->isVisible() || !dynamic_cast<const velmo::platform::ColumnLayout *>(panel->layout()))
                continue;
            const int lanes = lanes_of(*panel);
            lanes_by_render.insert(name + u'/' + panel->objectName(), lanes);
            int wanted = 0;
            for (const auto &[state, before] : kept_columns)
                if (name == QLatin1String(state))
                    wanted = lanes_by_render.value(QLatin1String(before) + u'/' + panel->objectName(), 0);
            if (large_screen && zoom_percent == 100)
                for (const auto &[form, columns, least] : design_columns)
                    if (window.objectName() == QLatin1String(form) && panel->objectName() == QLatin1String(columns))
                        wanted = std::max(wanted, least);
            if (lanes < wanted) {
                // What each column takes at least, against the room: the column that grew is named.
                QStringList least;
                QLayout *layout = panel->layout();
                for (int i = 0; i < layout->count(); ++i)
                    if (const QLayoutItem *item = layout->itemAt(i); item && !item->isEmpty())
                        least << QString::number(item->minimumSize().width());
                failures.append(QStringLiteral("window %1: %2 puts its columns in %3 lanes, not %4 (columns at least %5 px wide in %6)")
                                    .arg(name, panel->objectName())
                                    .arg(lanes)
                                    .arg(wanted)
                                    .arg(least.join(QStringLiteral(", ")))
                                    .arg(panel->contentsRect().width()));
            }
        }
    }

    // The part of `widget` the window shows, in the window's coordinates: its rectangle cut by
    // every panel around it (a scroll area's view shows only what is scrolled in).
    static QRect shown_part(const QWidget &window, const QWidget &widget)
    {
        QRect part(widget.mapTo(&window, QPoint(0, 0)), widget.size());
        for (const QWidget *around = widget.parentWidget(); around && around != &window; around = around->parentWidget())
            part &= QRect(around->mapTo(&window, QPoint(0, 0)), around->size());
        return part;
    }

    // `control` lies in a panel stacked above the floating `panel` (a tool panel opened over it).
    static bool stacked_above(const QWidget &panel, const QWidget &control)
    {
        const QWidget *parent = panel.parentWidget();
        const QWidget *own = &control;
        while (own && own->parentWidget() != parent)
            own = own->parentWidget();
        if (!own || !parent)
            return false;
        const QObjectList &order = parent->children();
        return order.indexOf(own) > order.indexOf(&panel);
    }

    // The single zuded's guide floats over the panels and hides no control a user needs: it lies
    // inside the panels' view, so the button row below it and the scroll bars stay within reach,
    // where it starts (no step ticked yet) it covers no input, and after a step it leaves the
    // control it points at in sight. (A ticked step moves it beside that control's panel, over
    // the next one, as the user asked.)
    void check_guide(QWidget &window, const QString &name)
    {
        if (!frames_checked || !window.isVisible() || window.objectName() != QLatin1String("velmou1_form"))
            return;
        const QWidget *guide = window.findChild<QWidget *>(QStringLiteral("P_gids"));
        const auto *view = window.findChild<QScrollArea *>(QStringLiteral("P_panelen"));
        if (!guide || !view || !guide->isVisible())
            return;
        const QRect at = guide->geometry();
        const QRect room(view->viewport()->mapTo(&window, QPoint(0, 0)), view->viewport()->size());
        if (!room.contains(at))
            failures.append(QStringLiteral("window %1: the guide (%2x%3 at %4,%5) leaves the panels' view (%6x%7 at %8,%9) and covers the buttons or scroll bars")
                                .arg(name)
                                .arg(at.width())
                                .arg(at.height())
                                .arg(at.x())
                                .arg(at.y())
                                .arg(room.width())
                                .arg(room.height())
                                .arg(room.x())
                                .arg(room.y()));
        // A ticked step points at its control with the red bar under it: the guide leaves both
        // in sight.
        const QWidget *bar = window.findChild<QWidget *>(QStringLiteral("P_gids_lokatieaanduiding"));
        if (bar && bar->isVisible()) {
            QRect pointed = bar->geometry();
            if (const QWidget *control = window.focusWidget(); control && !guide->isAncestorOf(control))
                pointed |= shown_part(window, *control);
            if (pointed.intersects(at))
                failures.append(QStringLiteral("window %1: the guide covers the control it points at").arg(name));
        }
        for (const QAbstractButton *step : guide->findChildren<QAbstractButton *>())
            if (step->isCheckable() && step->isChecked())
                return;
        QStringList covered;
        for (const QWidget *control : window.findChildren<QWidget *>()) {
            const auto *edit = qobject_cast<const QLineEdit *>(control);
            const bool input = (edit && !edit->isReadOnly()) || qobject_cast<const QComboBox *>(control)
                               || qobject_cast<const QAbstractSpinBox *>(control) || qobject_cast<const QAbstractButton *>(control);
            if (!input || !control->isVisible() || !control->isEnabled() || guide->isAncestorOf(control))
                continue;
            // A combo box's or spin box's own line edit is the box's.
            if (qobject_cast<const QComboBox *>(control->parentWidget()) || qobject_cast<const QAbstractSpinBox *>(control->parentWidget()))
                continue;
            if (shown_part(window, *control).intersects(at) && !stacked_above(*guide, *control))
                covered << control->objectName();
        }
        if (!covered.isEmpty())
            failures.append(QStringLiteral("window %1: the guide at its start covers %2").arg(name, covered.join(QStringLiteral(", "))));
    }

    // The window as shown lies inside the available area of its screen.
    void check_fit(QWidget &window, const QString &name)
    {
        check_values(window, name);
        check_sideways(window, name);
        check_columns(window, name);
        check_guide(window, name);
        if (!frames_checked || !window.isVisible() || !window.screen())
            return;
        const QRect room = window.screen()->availableGeometry();
        const QRect frame = window.frameGeometry();
        if (!room.contains(frame))
            failures.append(QStringLiteral("window %1 (%2x%3 at %4,%5) does not fit the screen of %6x%7")
                                .arg(name)
                                .arg(frame.width())
                                .arg(frame.height())
                                .arg(frame.x())
                                .arg(frame.y())
                                .arg(room.width())
                                .arg(room.height()));
    }

    // On a screen a thousand pixels high the table `grid` of `window` shows at least `rows` rows
    // without scrolling the window, whatever stands above it; where `from_height` is given, only
    // on a screen at least that many points high as Qt scales it (720: 1080 pixels at 150 %).
    void check_table_rows(QWidget &window, const char *grid, int rows, const QString &name, int from_height = 0)
    {
        // A screen of at least 1000 pixels high, also where Qt scales it (QT_SCALE_FACTOR).
        if (!frames_checked || !window.isVisible() || !window.screen()
            || window.screen()->geometry().height() * window.screen()->devicePixelRatio() < 999.5
            || window.screen()->geometry().height() < from_height)
            return;
        const auto *table = window.findChild<QTableView *>(QString::fromLatin1(grid));
        if (!table || table->rowHeight(0) <= 0)
            return;
        const int shown = table->viewport()->visibleRegion().boundingRect().height() / table->rowHeight(0);
        if (shown < rows)
            failures.append(QStringLiteral("window %1 shows %2 rows of its table, fewer than %3").arg(name).arg(shown).arg(rows));
    }

    // The results a user reads first stand in view whole: no scroll area around them hides a
    // part of them.
    void check_in_view(QWidget &window, const QStringList &controls, const QString &name)
    {
        if (!frames_checked || !window.isVisible())
            return;
        for (const QString &control : controls) {
            const QWidget *shown = window.findChild<QWidget *>(control);
            if (!shown || !shown->isVisible() || shown->visibleRegion().boundingRect() != shown->rect())
                failures.append(QStringLiteral("window %1: %2 is not in view without scrolling").arg(name, control));
        }
    }

    // A window checked without its files: the fields a refusal would name, and its name.
    void checked(QWidget &window, const QString &file)
    {
        failures += unnamed_fields(window, file);
        if (!rendered.contains(window.objectName()))
            rendered.append(window.objectName());
        std::printf("%s\n", qPrintable(file));
    }

    void save(QWidget &window)
    {
        settle();
        if (!saving)
            return;
        check_fit(window, window.objectName());
        const QString name = window.objectName();
        if (!images_written) {
            if (shown_texts)
                write_shown_texts(window, QDir(folder).filePath(name + QStringLiteral(".shown")));
            checked(window, name);
            return;
        }
        const QImage image = window.grab().toImage();
        if (image.isNull() || !image.save(QDir(folder).filePath(name + QStringLiteral(".png")))) {
            failures.append(QStringLiteral("window %1 could not be rendered").arg(name));
            return;
        }
        write_texts(window, QDir(folder).filePath(name + QStringLiteral(".texts")));
        failures += unnamed_fields(window, name);
        rendered.append(name);
        std::printf("%s\n", qPrintable(name));
    }

    // Writes the window under a name of its own (one window shown several ways).
    void save_as(QWidget &window, const QString &file)
    {
        settle();
        if (!saving)
            return;
        check_fit(window, file);
        if (!images_written) {
            if (shown_texts)
                write_shown_texts(window, QDir(folder).filePath(file + QStringLiteral(".shown")), results_shown);
            checked(window, file);
            return;
        }
        const QImage image = window.grab().toImage();
        if (image.isNull() || !image.save(QDir(folder).filePath(file + QStringLiteral(".png")))) {
            failures.append(QStringLiteral("window %1 could not be rendered").arg(file));
            return;
        }
        write_texts(window, QDir(folder).filePath(file + QStringLiteral(".texts")));
        failures += unnamed_fields(window, file);
        if (!rendered.contains(window.objectName()))
            rendered.append(window.objectName());
        std::printf("%s\n", qPrintable(file));
    }

    // The next modal window is saved and then closed by its button `close`.
    void answer(velmo::platform::ModalDriver &driver, const char *close)
    {
        driver.expect([this, close](Form &form) {
            save(form);
            velmo::platform::click(form, QString::fromLatin1(close));
        });
    }

    // The entry is rendered when it is of the family asked for, or when none was asked for.
    bool rendered_here(const char *what)
    {
        for (const WindowFamily &f : window_families)
            if (std::strcmp(what, f.first) == 0)
                current_family = QLatin1String(f.name);
        return family.isEmpty() || current_family == family;
    }

    // The entry of an earlier family whose state the family asked for needs: the entry named, or
    // every entry of the family named.
    bool needed_here(const char *what) const
    {
        for (const WindowFamily &f : window_families)
            if (family == QLatin1String(f.name))
                for (const char *need : f.needs)
                    if (need != nullptr && (std::strcmp(what, need) == 0 || current_family == QLatin1String(need)))
                        return true;
        return false;
    }

    bool needs_family(const char *name) const
    {
        for (const WindowFamily &f : window_families)
            if (family == QLatin1String(f.name))
                for (const char *need : f.needs)
                    if (need != nullptr && std::strcmp(need, name) == 0)
                        return true;
        return false;
    }

    void run(const char *what, const std::function<void()> &render)
    {
        const bool own = rendered_here(what);
        if (!own && !needed_here(what))
            return;
        // The windows built so far belong to the start or to the entries needed.
        if (own && !family.isEmpty() && !own_begun) {
            own_begun = true;
            for (const Form *built : Form::all_forms())
                if (!start_windows.contains(built->objectName()))
                    start_windows.append(built->objectName());
        }
        saving = own;
        try {
            render();
        } catch (const std::exception &error) {
            failures.append(QStringLiteral("%1: %2").arg(QLatin1String(what), QString::fromUtf8(error.what())));
        }
    }

    QString folder;
    int j;
    bool fit_checked = false; // the windows size themselves to the screen
    bool frames_checked = false;
    bool values_checked = false;
    // No window's panels scroll sideways (--check-sideways). (The zuded list's table is a table
    // view, not a panel: its columns scroll inside it.)
    bool sideways_checked = false;
    QStringList sideways_left;
    int zoom_percent = 100;
    // The lanes each render's panels of columns took, by render/panel.
    QHash<QString, int> lanes_by_render;
    // A state of a window and the render of the same window and display level before it, whose
    // columns it keeps.
    struct KeptColumns {
        const char *state;
        const char *before;
    };
    static constexpr KeptColumns kept_columns[] = {{"velmou1_form_failed", "velmou1_form_level2"},
                                                    {"velmou1_form_pv_wizard_calculated", "velmou1_form_pv_wizard"},
                                                    {"velmou1_form_list_row_calculated", "velmou1_form_list_row"},
                                                    {"velmou3_form", "velmou3_form_start_hints"},
                                                    {"velmou3_form_reopened_calculated", "velmou3_form_reopened"}};
    // The columns a window keeps on a screen 1600 wide at the design size: the single zuded its
    // three (supply and results; load and device; construction, laying and parameters), the
    // station its inputs beside the diagram with the results.
    struct DesignColumns {
        const char *form;
        const char *panel;
        int lanes;
    };
    static constexpr DesignColumns design_columns[] = {{"velmou1_form", "P_panelen_inhoud", 3}, {"velmou3_form", "P_panelen_inhoud", 2}};
    // The PV array's scheme: up to 36 strings side by side in a box that scrolls sideways.
    QStringList scrolls_sideways_by_design = {QStringLiteral("Velmou8_form/ScrollBox1")};
    bool images_written = true;
    bool shown_texts = false;
    bool results_shown = false; // the shown texts include the results a window holds
    QString family;          // the family asked for; empty for every window
    QString current_family;  // the family of the entry now rendered
    bool built_checked = false;
    bool own_begun = false;  // an entry of the family asked for has begun
    bool saving = true;      // the entry now run renders its windows (not one only needed)
    // Built by the renderer's start, or by the entries a family needs before its own.
    QStringList start_windows;
    QStringList rendered;
    QStringList failures;
};

// A New from the shipped data, as the zuded window's entry makes it first; every family after it
// starts from one too.
bool new_from_shipped_data(Renderer &r)
{
    velmo::shell::set_data_folders(QCoreApplication::applicationDirPath());
    // The network the first start asks for, so that the New asks nothing.
    for (const auto &[name, value] : {std::pair{"Voltage_MS", "10000"}, std::pair{"Voltage_LS", "400"},
                                      std::pair{"Hz", "50"}, std::pair{"ACDC", "AC"}})
        velmo::services::write_to_registry(velmo::services::keyname_registry_tbv_generalsettings,
                                           QString::fromLatin1(name), QString::fromLatin1(value));
    velmo::engineering::install_new_project_steps();
    velmo::model::InitializeOptions options = velmo::model::program_initialize_options();
    options.closing_pause_ms = 0;
    options.definition.halt_when_missing = false;
    if (!velmo::model::initialize_variables(velmo::model::dir_data_alg + QStringLiteral("/velmo.def"), 0, options)) {
        r.failures.append(QStringLiteral("the New for the zuded window failed"));
        return false;
    }
    return true;
}

// Two motors of parameter set 1 under the main board MCC1, in rows 2 and 3 of an empty list.
void fill_two_motor_rows()
{
    using namespace velmo::list;
    velmo::model::DataModel &dm = velmo::model::data_model();
    velmo::model::ListTable &table = velmo::model::list_table();
    table.clear();
    dm.kast = {};
    dm.kast.coden_0delaag = QStringLiteral("MCC1");
    const char *const rows[][3] = {{"P-101", "15", "50"}, {"P-102", "22", "80"}};
    for (int n = 0; n < 2; ++n) {
        auto &cells = table.cells[n + 2];
        cells[kolom::tag] = QString::fromUtf8(rows[n][0]);
        cells[kolom::kw] = QString::fromUtf8(rows[n][1]);
        cells[kolom::l123] = QStringLiteral("-");
        cells[kolom::spanning] = QStringLiteral("400");
        cells[kolom::fasen] = QStringLiteral("3");
        cells[kolom::cos] = QStringLiteral("0,85");
        cells[kolom::kast] = QStringLiteral("MCC1");
        cells[kolom::typical] = QStringLiteral("DOL");
        cells[kolom::veiligheid] = QString::number(std::as_const(dm.schakeling_paramset)[1].veiligheidtype_serienr);
        cells[kolom::veiligheid2] = QStringLiteral("-");
        cells[kolom::magnetisch] = QStringLiteral("10");
        cells[kolom::lengte] = QString::fromUtf8(rows[n][2]);
        cells[kolom::param] = QStringLiteral("1");
        cells[kolom::afgeschermd] = QString::number(std::as_const(dm.zlk_paramset)[1].afgeschermd);
        cells[kolom::opties] = QStringLiteral("0");
        cells[kolom::belasting] = QStringLiteral("0,8");
        cells[kolom::gelijktijdigheid] = QStringLiteral("1");
        cells[kolom::uren] = QStringLiteral("8");
        cells[kolom::noodvoeding] = QStringLiteral("0");
    }
    velmo::model::program_state().stringgrid_regels_aantal = 3;
}

// The list calculated through its button, to its end: the run's notices take their first
// button, the question before it its second ("Doorgaan"), its list of notices is closed.
void calculate_list(velmo::list::Tvelmou5_form &list)
{
    velmo::platform::ModalDriver driver;
    driver.expect(QStringLiteral("vqmlistbox_form"), [](Form &form) { form.reject(); });
    struct Proceeding : velmo::platform::UserInteraction {
        int show_message(const velmo::platform::MessageRequest &request) override
        {
            return request.line1.startsWith(QLatin1String("Info:")) ? velmo::platform::ResultSecond : velmo::platform::ResultFirst;
        }
        std::optional<QString> choose_file(const velmo::platform::FileChoice &) override { return std::nullopt; }
        void set_progress(int, velmo::platform::ProgressState) override {}
        void set_busy(bool) override {}
        void set_status(const QString &) override {}
    } proceeding;
    velmo::platform::UserInteraction *shown = velmo::platform::install_interaction(&proceeding);
    velmo::platform::click(list, QStringLiteral("B_bereken_velmolijst_lijst"));
    const QDeadlineTimer deadline(std::chrono::minutes(5));
    while (velmo::list::velmolijst_run_loopt() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    Renderer::settle();
    velmo::platform::install_interaction(shown);
}

// The calculation windows of the family asked for calculated in the language before a change, as
// a user leaves them: the station, the trunks, the list and the PV array each run once more
// through their own buttons after the family's entries. After the change each is rendered
// before anything calculates again (`render_calculated_before_the_change`): a result text of the
// language before fails the comparison there.
QStringList calculate_before_the_change(Renderer &r)
{
    const auto of = [&r](const char *name) { return r.family.isEmpty() || r.family == QLatin1String(name); };
    velmo::platform::UserInteraction *shown = velmo::platform::install_interaction(&velmo::platform::silent_interaction());
    QStringList calculated;
    if (of("trunk")) {
        velmo::trunk::start_stamvelmo();
        velmo::trunk::Tvelmou4_form &trunk = velmo::trunk::velmou4_form();
        velmo::platform::click(trunk, QStringLiteral("B_Calculate"));
        trunk.hide();
        velmo::trunk::start_dc_stamvelmo();
        velmo::trunk::Tvelmou2_form &dc = velmo::trunk::velmou2_form();
        velmo::platform::click(dc, QStringLiteral("B_Calculate"));
        dc.hide();
        calculated << QStringLiteral("velmou4_form") << QStringLiteral("velmou2_form");
    }
    if (of("list")) {
        // Two motors of parameter set 1 under the main board, calculated row by row as its
        // button does.
        fill_two_motor_rows();
        velmo::list::toon_velmou5();
        velmo::list::Tvelmou5_form &list = velmo::list::velmou5_form();
        calculate_list(list);
        velmo::platform::install_interaction(&velmo::platform::silent_interaction());
        if (!velmo::list::Velmou53_form().isVisible())
            r.failures.append(QStringLiteral("the list calculated before the language change shows no result"));
        calculated << QStringLiteral("velmou5_form") << QStringLiteral("Velmou53_form");
    }
    if (of("station")) {
        velmo::model::project_globals().trafoform_trafo_is_actief = 1;
        velmo::transformer::start_trafo(true, false);
        velmo::transformer::Tvelmou3_form &station = velmo::transformer::velmou3_form();
        velmo::platform::click(station, QStringLiteral("B_calculate"));
        station.hide();
        velmo::pv::start_pvarray();
        velmo::pv::TVelmou8_form &pv = velmo::pv::Velmou8_form();
        pv.B_calculateClick();
        pv.hide();
        calculated << QStringLiteral("velmou3_form") << QStringLiteral("Velmou8_form");
    }
    velmo::platform::install_interaction(shown);
    return calculated;
}

// The windows `calculate_before_the_change` calculated, shown again after the change as the
// user opens them (a window the change closed stays closed: nothing of it is seen).
void render_calculated_before_the_change(Renderer &r, const QStringList &windows)
{
    for (const QString &name : windows) {
        Form *form = Form::find_form(name);
        if (!form)
            continue;
        if (name == QLatin1String("velmou4_form"))
            velmo::trunk::start_stamvelmo();
        else if (name == QLatin1String("velmou2_form"))
            velmo::trunk::start_dc_stamvelmo();
        else if (name == QLatin1String("velmou3_form"))
            velmo::transformer::start_trafo(true, false);
        else if (name == QLatin1String("Velmou8_form"))
            velmo::pv::start_pvarray();
        else if (name == QLatin1String("velmou5_form"))
            velmo::list::toon_velmou5();
        if (!form->isVisible())
            continue;
        r.results_shown = true;
        r.save_as(*form, name + QStringLiteral("_calculated_before_the_change"));
        r.results_shown = false;
    }
    for (const QString &name : windows)
        if (Form *form = Form::find_form(name))
            form->hide();
}

// Every window the render built was rendered (once, before the last entry's own window goes).
// A family's render leaves the windows the renderer's start built to the family that renders
// them: it names them in <folder>/start_windows.txt and those it rendered in
// <folder>/rendered_windows.txt, for the check over all families (check_start_windows.cmake).
void every_built_window_rendered(Renderer &r)
{
    r.built_checked = true;
    const QList<Form *> forms = Form::all_forms();
    for (Form *built : forms)
        if (!r.rendered.contains(built->objectName())
            && (r.family.isEmpty() || !r.start_windows.contains(built->objectName())))
            r.failures.append(QStringLiteral("window %1 was built but not rendered").arg(built->objectName()));
    if (r.family.isEmpty())
        return;
    const auto write = [&](const QString &name, const QStringList &lines) {
        QFile file(QDir(r.folder).filePath(name));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)
            || file.write((lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8()) < 0)
            r.failures.append(QStringLiteral("%1 could not be written").arg(name));
    };
    write(QStringLiteral("start_windows.txt"), r.start_windows);
    write(QStringLiteral("rendered_windows.txt"), r.rendered);
}

void render_all(Renderer &r)
{
    using namespace velmo::services;
    velmo::platform::ModalDriver driver;
    for (const Form *built : Form::all_forms())
        r.start_windows.append(built->objectName());
    // A family after the first starts from the New the first one makes (its zuded window's entry).
    if (!r.family.isEmpty() && r.family != QLatin1String(window_families[0].name) && !r.needed_here("zuded window")
        && !r.needs_family(window_families[0].name) && !new_from_shipped_data(r))
        return;

    r.run("message", [&] {
        Boodschap m;
        m.kind = soort_vraag;
        m.context = QStringLiteral("Zuded 1B");
        m.set_lines(0, QStringLiteral("De doorsnede is kleiner dan de kortsluitstroom toelaat."),
                    QStringLiteral("Wilt u de berekening toch voortzetten?"));
        m.set_lines(1, QStringLiteral("The cross-section is smaller than the short-circuit current allows."),
                    QStringLiteral("Do you want to continue the calculation anyway?"));
        m.set_lines(2, QStringLiteral("Der Querschnitt ist kleiner als der Kurzschlussstrom zulässt."),
                    QStringLiteral("Möchten Sie die Berechnung trotzdem fortsetzen?"));
        m.set_captions(0, QStringLiteral("ja"), QStringLiteral("niet meer tonen"), QStringLiteral("annuleren"));
        m.focus = 1;
        r.answer(driver, "OKButton");
        boodschap(m);
    });

    r.run("plain message", [&] {
        velmo::platform::FallbackMessageForm form;
        velmo::platform::MessageRequest request;
        request.title = QStringLiteral("Velmo++");
        request.symbol = QStringLiteral("i");
        request.line1 = r.tr3("Het bestand is opgeslagen.", "The file has been saved.", "Die Datei wurde gespeichert.");
        request.buttons = {QStringLiteral("&OK")};
        r.answer(driver, "B_first");
        form.show_message(request);
    });

    r.run("value query", [&] {
        WaardeOpvragen q;
        q.set_title("Voeding", "Supply", "Einspeisung");
        q.cancel_shown = true;
        const struct { const char *nl, *en, *de, *unit; QStringList items; } rows[] = {
            {"Netspanning", "Mains voltage", "Netzspannung", "V", {"230", "400", "690"}},
            {"Frequentie", "Frequency", "Frequenz", "Hz", {"50", "60"}},
            {"Kortsluitvermogen van het net", "Short-circuit power of the mains", "Kurzschlussleistung des Netzes", "MVA", {"250", "500"}},
        };
        for (int i = 0; i < 3; ++i) {
            WaardeRij &row = q.rows[i];
            row.shown = true;
            row.set_left_label(QString::fromUtf8(rows[i].nl), QString::fromUtf8(rows[i].en), QString::fromUtf8(rows[i].de));
            const QString unit = QString::fromLatin1(rows[i].unit);
            row.set_right_label(unit, unit, unit);
            row.items = rows[i].items;
            row.text = rows[i].items.first();
        }
        r.answer(driver, "B_cancel");
        do_vqmwaardeopvragen(q);
    });

    r.run("list picker", [&] {
        Tvqmlistbox_form &form = vqmlistbox_form();
        const QStringList items = {"  XLPE/SWA/PVC 4x2.5", "  XLPE/SWA/PVC 4x4", "  NYY-J 5x6", "  NYY-J 5x10",
                                   "* YMvK 3x1.5", "  H07RN-F 4x16"};
        form.list()->clear();
        form.list()->addItems(items);
        QStringList descriptions;
        for (const QString &item : items)
            descriptions.append(r.tr3("Koperen kabel ", "Copper cable ", "Kupferkabel ") + item.mid(2));
        form.do_vqmlistbox_settings({438, 520, 0, 0, 0x00FFFFFF, QStringLiteral("-"), descriptions,
                                    QStringLiteral("Kies een kabeltype"), QStringLiteral("Choose a cable type"),
                                    QStringLiteral("Wählen Sie einen Kabeltyp"), 2, true, true, true, false});
        r.answer(driver, "B_cancel");
        form.show_modal();
    });

    const QStringList notes = {r.tr3("Voeding uit trafo 1, 630 kVA.", "Supply from transformer 1, 630 kVA.",
                                     "Einspeisung aus Trafo 1, 630 kVA."),
                               r.tr3("Kabels in kabelgoot, 30 °C.", "Cables on a cable tray, 30 °C.",
                                     "Kabel auf Kabelrinne, 30 °C.")};
    r.run("note pad 1", [&] {
        int tip_flag = 1;
        notitieblok1().set_regels(notes);
        do_open_notitieblok_alsnotitieblok1(false, tip_flag);
        r.save(vqmmemo_form());
        vqmmemo_form().hide();
    });
    r.run("note pad 2", [&] {
        int tip_flag = 1;
        notitieblok2().set_regels(notes);
        do_open_notitieblok_alsnotitieblok2(false, tip_flag);
        r.save(vqmmemo2_form());
        vqmmemo2_form().hide();
    });

    r.run("graph", [&] {
        initieer_grafiek_venster();
        for (int decade = 1; decade < 5; ++decade) {
            plot_line(decade * 20, 0, decade * 20, 100, 0x00C0C0C0);
            plot_line(0, decade * 20, 100, decade * 20, 0x00C0C0C0);
        }
        plot_line(10, 90, 40, 40, 0x000000FF);
        plot_line(40, 40, 90, 15, 0x000000FF);
        r.save(vqmprocg_form());
        vqmprocg_form().hide();
    });

    r.run("graph devices", [&] {
        // Every device of a station offered, some ticked.
        velmo::zuded::GraphDeviceChoice choice;
        choice.offered.fill(true);
        choice.tick(velmo::zuded::GraphDevice::transformer) = true;
        choice.tick(velmo::zuded::GraphDevice::afgaand) = true;
        choice.tick(velmo::zuded::GraphDevice::voorbev) = true;
        r.answer(driver, "B_close");
        velmo::zuded::velmou131_form().kies(choice);
    });

    r.run("station graph devices", [&] {
        // Medium voltage, generator 1 and its sub-distribution with the single zuded coupled:
        // the room of generators 2 to 6 stays empty.
        using velmo::transformer::StationGraphDevice;
        velmo::transformer::StationGraphChoice choice;
        const std::pair<StationGraphDevice, int> shown[] = {
            {StationGraphDevice::trafo, 0},   {StationGraphDevice::ms, 1},       {StationGraphDevice::generator1, 2},
            {StationGraphDevice::gensub, 8},  {StationGraphDevice::afgaand, 10}, {StationGraphDevice::voorbev, 11}};
        for (const auto &[device, place] : shown) {
            choice.show(device) = true;
            choice.tick(device) = device != StationGraphDevice::gensub;
            choice.place[static_cast<int>(device)] = place;
        }
        r.answer(driver, "B_close");
        velmo::transformer::velmou331_form().kies(choice);
    });

    r.run("structure", [&] {
        r.answer(driver, "B_close");
        Infostructuur_form().show_modal();
    });

    r.run("information text", [&] {
        r.answer(driver, "B_close");
        toon_infotekst(QStringLiteral("    ") + r.tr3("Aangepast", "Adjusted", "Angepasst"),
                       r.tr3("Het programma heeft gewijzigd:", "The program changed:", "Das Programm hat geändert:"),
                       {r.tr3("de doorsnede naar 16 mm²", "the cross-section to 16 mm²", "den Querschnitt auf 16 mm²"),
                        r.tr3("de beveiliging naar 63 A", "the protection to 63 A", "die Absicherung auf 63 A")},
                       QStringLiteral("OK"));
    });

    r.run("loading splash", [&] {
        velmo::shell::init_vqmloading();
        velmo::shell::open_vqmloading(QStringLiteral("Laden modulen"), QStringLiteral("Loading modules"),
                                      QStringLiteral("Einladen Modulen"), 13, 0.4);
        for (int step = 0; step < 5; ++step)
            velmo::shell::puntje_vqmloading();
        r.save(*velmo::shell::vqmloading_form());
        velmo::shell::close_vqmloading();
    });

    r.run("main window", [&] {
        velmo::shell::Tvelmomnu_form &main = velmo::shell::velmomnu_form();
        main.file_opslaan_inladen_menu_commandos_enabled(false, true);
        main.enable_module_entries();
        main.smnu_taal_checked_instellen();
        main.header_form_velmomnu(QStringLiteral("/home/ing/projects"), QStringLiteral("Plant A"));
        main.gezoomed_tonen_op_mnu(false);
        main.resize(1000, main.height());
        main.show();
        r.save(main);
        main.hide();
    });

    r.run("print job", [&] {
        velmo::model::lijst110 &info = velmo::model::data_model().printinfo;
        info.projektnaam = QStringLiteral("Harbour pumps");
        info.projektnummer = QStringLiteral("P-2024-017");
        info.engineer = QStringLiteral("J. de Vries");
        info.omschrijving = QStringLiteral("Heater H-101");
        QString tag = QStringLiteral("H-101");
        QString board = QStringLiteral("MCC-1");
        velmo::print::PrintJobRequest request;
        request.tagnaam = &tag;
        request.kastnaam = &board;
        request.titles = {QStringLiteral("Afdrukken"), QStringLiteral("Print"), QStringLiteral("Drucken"),
                          QString(), QString(), QString()};
        request.toon_kosten = true;
        const int language = taal;
        r.answer(driver, "B_back");
        velmo::print::Velmoprinterinfo_al_form().open(request);
        taal = language;
    });

    r.run("logo settings", [&] {
        velmo::print::Tvqmprinterlogo_form &form = velmo::print::vqmprinterlogo_form();
        form.uitleze_logo_gegevens_inregistry();
        r.answer(driver, "B_cancel");
        form.show_modal();
    });

    r.run("zuded window", [&] {
        // The single zuded of a New from the shipped data, with a calculated standard feeder,
        // at each display level.
        if (!new_from_shipped_data(r))
            return;
        velmo::model::DataModel &m = velmo::model::data_model();
        m.basis_geg_afgaand.kW = 50;
        m.zlk_afgaand.lengte = 50;
        velmo::zuded::Tvelmou1_form &form = velmo::zuded::velmou1_form();
        for (int level = 0; level <= 2; ++level) {
            velmo::model::program_state().advanced_version_advancedmode = level;
            form.zet_alles_u1();
            velmo::zuded::starthier_u1_visible(form);
            form.ui().P_starthier_u1_41->setVisible(false);
            if (level == 2) {
                // The notices of the calculation are not part of the picture: the silent user
                // takes their first button.
                velmo::platform::UserInteraction *shown =
                    velmo::platform::install_interaction(&velmo::platform::silent_interaction());
                velmo::platform::click(form, QStringLiteral("B_calculate"));
                // The calculated feeder's time-current graph.
                velmo::platform::click(form, QStringLiteral("B_show_graphic"));
                velmo::platform::install_interaction(shown);
                r.save_as(velmo::services::vqmprocg_form(), QStringLiteral("vqmprocg_form_zuded"));
                velmo::services::vqmprocg_form().hide();
                // All options draw a step-up transformer, a UPS and two extra supply cables.
                velmo::model::lijst5 &s = m.schakeling_afgaand;
                s.stepup.kVA = 250;
                s.stepup.bevlgng_is_prim_op_stepup = false;
                s.stepup.voedingsvelmo_is_prim_op_stepup = true;
                s.UPS.soort = 1;
                s.UPS.Inom = 200;
                for (int i = 1; i <= 2; ++i) {
                    s.extravelmo[i].lengte = 40 * i;
                    s.extravelmo[i].doorsnedenr = 10 + i;
                    s.extravelmo[i].parallel = 1;
                }
                form.zet_alles_u1();
            }
            form.show();
            // Its whole content unless the fit to the screen is checked.
            form.pas_grootte_aan(r.fit_checked);
            r.save_as(form, QStringLiteral("velmou1_form_level%1").arg(level));
        }
        // With the setting "Animatie" on, the auxiliary buttons wait for the mouse at their panels.
        {
            const QString general = velmo::services::keyname_registry_tbv_generalsettings;
            const QString animation = velmo::services::read_from_registry(general, QStringLiteral("Animatie"));
            velmo::services::write_to_registry(general, QStringLiteral("Animatie"), QStringLiteral("TRUE"));
            form.zet_alles_u1();
            r.save_as(form, QStringLiteral("velmou1_form_animated"));
            velmo::services::write_to_registry(general, QStringLiteral("Animatie"), animation);
            form.zet_alles_u1();
        }
        // A Calculate that fails (a feeder no size and count of the zuded can carry): the window
        // keeps its three columns, its criterion and results in the first.
        {
            const double kw = std::exchange(m.basis_geg_afgaand.kW, 20000.0);
            form.zet_alles_u1();
            velmo::platform::UserInteraction *shown = velmo::platform::install_interaction(&velmo::platform::silent_interaction());
            velmo::platform::click(form, QStringLiteral("B_calculate"));
            velmo::platform::install_interaction(shown);
            form.show();
            form.pas_grootte_aan(r.fit_checked);
            r.save_as(form, QStringLiteral("velmou1_form_failed"));
            m.basis_geg_afgaand.kW = kw;
            form.zet_alles_u1();
        }
        // The converter and the calculator floating over the window, as the popup opens them.
        form.require<QAction>(QStringLiteral("PAB_opentool"))->trigger();
        form.require<QAction>(QStringLiteral("PAB_rekenmachine"))->trigger();
        r.save_as(form, QStringLiteral("velmou1_form_tools"));
        for (QWidget *panel : std::initializer_list<QWidget *>{form.ui().GB_omrekeningstool, form.ui().GB_rekenmachine})
            panel->setVisible(false);
        // The guide's first step ticked: it moves beside the load and stays within the panels'
        // view; then it is put back to its start for the renders after.
        velmo::platform::click(form, QStringLiteral("CbB_gids_belastingtype"));
        r.save_as(form, QStringLiteral("velmou1_form_guide_step"));
        velmo::zuded::reset_gids_u1(form);
        velmo::zuded::zet_gids_u1(form);
        form.hide();
        // The detail window after the calculation above, one picture per page.
        velmo::zuded::toon_velmou12_na_berekening();
        velmo::zuded::TVelmou12_form &details = velmo::zuded::Velmou12_form();
        for (int page = 0; page < 5; ++page) {
            details.kies_pagina(page);
            details.adjustSize();
            r.save_as(details, QStringLiteral("Velmou12_form_page%1").arg(page));
        }
        details.hide();
        // The substations dialog with two cables, the second with a fixed neutral.
        velmo::model::niet_meer_tonen(velmo::model::NoticeFlag::getoond_extra_velmo_is_geen_berekening);
        for (int i = 1; i <= 3; ++i)
            m.schakeling_afgaand.extravelmo[i].doorsnedenr = 1;
        m.schakeling_afgaand.extravelmo[1] = {40, 16, 2, 1, 1, 0, 1, 2, 70, true, QStringLiteral("MCC 1"), 0, 0};
        m.schakeling_afgaand.extravelmo[2] = {25, 12, 1, 5, 9, 0, 1, 5, 90, false, QStringLiteral("Pump house"), 0, 0};
        r.answer(driver, "B_cancel");
        velmo::zuded::maak_u14_GeschiktVoor_u1_ipv_u4_u5(1, m.basis_geg_afgaand, m.schakeling_afgaand, false, 1);
    });

    r.run("zuded data dialog", [&] {
        // The copper XLPE type with its screen and earth left open: the screen chosen as a
        // fixed size shows its size and material rows, the earth still "--kiezen--".
        velmo::model::DataModel &d = velmo::model::data_model();
        const int row = d.zlk_afgaand.velmotype_volgnr;
        velmo::model::velmotype &type = velmo::model::velmotypen()[row];
        const velmo::model::velmotype kept = type;
        type.afscherming_aanwezig = type.aarde_aanwezig = velmo::dialogs::open_property;
        // Chosen as the user chooses: the dialog keeps what its boxes stand on in its working
        // records; the fixed screen's note is not shown while rendering.
        velmo::model::zet_getoond(velmo::model::NoticeFlag::getoond_afgeschermdvastedoorsnedenr_opmerking, 1);
        driver.expect([&r](Form &form) {
            auto *screen = form.require<QComboBox>(QStringLiteral("CbB_afscherming"));
            screen->setCurrentIndex(velmo::dialogs::screen_index_of(40));
            Q_EMIT screen->activated(screen->currentIndex());
            r.save(form);
            velmo::platform::click(form, QStringLiteral("B_cancel"));
        });
        velmo::dialogs::do_opvragen_velmogegevens(1, 0, row, row, d.basis_geg_afgaand, d.zlk_afgaand, d.schakeling_afgaand, false);
        type = kept;
    });

    r.run("protection device data dialog", [&] {
        // Each device kind of the shipped list at the detailed display level, the adjustable
        // breaker also at the simple one.
        velmo::model::DataModel &d = velmo::model::data_model();
        int &level = velmo::model::program_state().advanced_version_advancedmode;
        // The one-time notices of the kinds are read once already.
        using velmo::model::NoticeFlag;
        for (NoticeFlag flag : {NoticeFlag::getoond_zekering_beveiligdslechter, NoticeFlag::getoond_uitgebreide_zekering_karakteristiek,
                                NoticeFlag::getoond_magnetischeinstelling_default_hangtafvanstroom,
                                NoticeFlag::getoond_inversetimetype_is_I2t_or_inverse_and_warningKTr_differs,
                                NoticeFlag::getoond_inversetimetype_K_Tr_implementatiewijze, NoticeFlag::getoond_gekozen_veiligheid_is_inverse})
            velmo::model::niet_meer_tonen(flag);
        const int kept_level = level;
        const struct {
            int serial;
            int level;
            const char *name;
        } kinds[] = {{1362, 2, "fuse"}, {200, 2, "mcb"}, {240, 2, "adjustable"}, {240, 0, "adjustable_simple"},
                     {241, 2, "electronic"}, {260, 2, "inverse"}};
        for (const auto &k : kinds) {
            int row = 0;
            for (int i = 1; i <= velmo::model::veiligheidtypen_aantal && row == 0; ++i)
                if (velmo::model::veiligheidtypen()[i].serienr == k.serial)
                    row = i;
            level = k.level;
            driver.expect([&r, &k](Form &form) {
                form.adjustSize();
                r.save_as(form, QStringLiteral("Edit_veiligheidgegevens_al_form_") + QString::fromLatin1(k.name));
                velmo::platform::click(form, QStringLiteral("B_cancel"));
            });
            velmo::model::lijst5 device = d.schakeling_afgaand;
            velmo::dialogs::do_opvragen_veiligheidgegevens({1, 0, QString()}, device.veiligheidtype_volgnr, row, {d.basis_geg_afgaand, d.zlk_afgaand, device}, false, false, false, false);
        }
        level = kept_level;
    });

    r.run("user zuded construction editor", [&] {
        // Construction 1 of copper and XLPE with an earth conductor and a screen, paged from the
        // calculation settings.
        velmo::model::velmotype &own = velmo::model::velmotypen()[1];
        const velmo::model::velmotype kept = own;
        own.kern_materiaal = QStringLiteral("Cu");
        own.aarde_materiaal = QStringLiteral("Cu");
        own.afscherming_materiaal = QStringLiteral("Cu");
        own.aarde_aanwezig = own.afscherming_aanwezig = 1;
        for (int k = 1; k <= 12; ++k) {
            own.kern_doorsnede[k] = velmo::model::conductor_tables().sizes.mm2.value[k];
            own.buitendiameter[k] = 9.5 + 1.7 * k;
        }
        driver.expect([&r](Form &form) {
            r.save(form);
            velmo::platform::click(form, QStringLiteral("B_close"));
        });
        velmo::dialogs::voorbereiden_en_open_uservelmoopbouw_form(1, velmo::model::data_model().zlk_afgaand, 1, true);
        own = kept;
    });

    r.run("sheath parameters", [&] {
        // A black sheath in the sun with a ribbed surface.
        velmo::model::lijst2 zuded = velmo::model::data_model().zlk_afgaand;
        zuded.manteleigenschappen = {1, 4, 1, 0};
        r.answer(driver, "B_cancel");
        velmo::dialogs::doe_edit_mantelparameters_al(zuded);
    });

    r.run("electronic trip settings", [&] {
        // A trip unit with its long-time, short-time and instantaneous points and a note.
        velmo::model::lijst5 device = velmo::model::data_model().schakeling_afgaand;
        device.dt_t4 = 10000;
        device.dt_t3 = 20;
        device.dt_t2 = 0.3;
        device.dt_t1 = 0.05;
        device.dt_i4 = 1.05;
        device.dt_i2 = 3;
        device.dt_i1 = 10;
        device.automaat_marge_electrtrip_release = 10;
        device.note1 = QStringLiteral("Ir 0.8 In");
        r.answer(driver, "B_close");
        velmo::dialogs::do_Edit_electronictrip(device);
    });

    r.run("user protection characteristics", [&] {
        // The first user characteristic with the number chooser, as the settings window opens it.
        r.answer(driver, "B_close");
        velmo::dialogs::voorbereiden_en_open_userveiligheid_form(1, true);
    });

    r.run("trays beside and below", [&] {
        // Four trays beside and one below at less than 30 cm, in still air.
        velmo::model::lijst2 zuded = velmo::model::data_model().zlk_afgaand;
        zuded.legwijze = 7;
        zuded.configuratie = 4;
        zuded.naast_elkaar = 3;
        zuded.vertikaalgelegd = false;
        zuded.aantalbanen_eronder = 1;
        zuded.aantalbanen_ernaast = 4;
        zuded.aantalbanen_eronder_afstandmeerminder = -1;
        zuded.aantalbanen_ernaast_afstandmeerminder = 0;
        zuded.aantalbanen_ernaastonder_welgeenluchtstroom = -1;
        r.answer(driver, "B_cancel");
        velmo::dialogs::doe_aantalbanen_ernaastonder(1, zuded);
    });

    r.run("wind, sun and dust", [&] {
        // Wind and sun on, dust off.
        velmo::model::lijst2 zuded = velmo::model::data_model().zlk_afgaand;
        zuded.eris_altijdwind = 1;
        zuded.eris_altijdwind_faktor = 0.6;
        zuded.eris_zon = 1;
        zuded.eris_zon_faktor = 0.8;
        zuded.eris_laagstof = 0;
        r.answer(driver, "B_cancel");
        velmo::dialogs::doe_edit_stofwind_al(1, zuded);
    });

    r.run("converter in the switchboard", [&] {
        velmo::model::DataModel &d = velmo::model::data_model();
        velmo::model::lijst1 base = d.basis_geg_afgaand;
        velmo::model::lijst2 zuded = d.zlk_afgaand;
        velmo::model::lijst5 device = d.schakeling_afgaand;
        device.circuit = 40;
        r.answer(driver, "B_cancel");
        velmo::dialogs::do_settings_vsd(1, base, zuded, device, true);
    });

    r.run("converter at the motor", [&] {
        velmo::model::DataModel &d = velmo::model::data_model();
        velmo::model::lijst1 base = d.basis_geg_afgaand;
        velmo::model::lijst2 zuded = d.zlk_afgaand;
        velmo::model::lijst5 device = d.schakeling_afgaand;
        device.circuit = 42;
        driver.expect([&r](Form &form) {
            r.save_as(form, QStringLiteral("Edit_vsd_al_form_at_motor"));
            velmo::platform::click(form, QStringLiteral("B_cancel"));
        });
        velmo::dialogs::do_settings_vsd(1, base, zuded, device, true);
    });

    r.run("soft starter", [&] {
        velmo::model::lijst5 device = velmo::model::data_model().schakeling_afgaand;
        device.circuit = 30;
        r.answer(driver, "B_cancel");
        velmo::dialogs::do_settings_sofstarter(1, device);
    });

    r.run("motor efficiency tool", [&] {
        velmo::model::lijst1 base = velmo::model::data_model().basis_geg_afgaand;
        r.answer(driver, "B_cancel");
        velmo::dialogs::do_Tool_motorrendement(1, base, velmo::model::data_model().schakeling_afgaand);
    });

    r.run("conductor class", [&] {
        velmo::model::lijst2 zuded = velmo::model::data_model().zlk_afgaand;
        zuded.flexibel = 21;
        velmo::model::niet_meer_tonen(velmo::model::NoticeFlag::getoond_flexible_versus_ss);
        r.answer(driver, "B_cancel");
        velmo::dialogs::doe_edit_flexibel_al(1, zuded);
    });

    r.run("superconducting zuded", [&] {
        velmo::model::lijst2 zuded = velmo::model::data_model().zlk_afgaand;
        zuded.supergeleidend.faktor_load = 2;
        zuded.supergeleidend.faktor_impedantie = 0.5;
        r.answer(driver, "B_cancel");
        velmo::dialogs::doe_edit_supergeleidend(zuded);
    });

    r.run("generator", [&] {
        velmo::model::lijst1 base = velmo::model::data_model().basis_geg_afgaand;
        velmo::model::lijst2 zuded = velmo::model::data_model().zlk_afgaand;
        velmo::model::lijst5 device = velmo::model::data_model().schakeling_afgaand;
        device.circuit = 62;
        base.Unet = 400;
        base.kW = 80;
        base.cosphi = 0.8;
        base.generatorXd = 0.24;
        base.generatorXd_door_programma_berekend = false;
        velmo::model::niet_meer_tonen(velmo::model::NoticeFlag::getoond_generatorkortsluitstroom_zesx_max);
        r.answer(driver, "B_cancel");
        velmo::dialogs::doe_edit_generator(2, base, zuded, device, 0, 0);
    });

    r.run("protection device choice", [&] {
        // A 90 kW feeder with a power circuit breaker chosen: the magnetic proposal shows.
        velmo::model::lijst1 base = velmo::model::data_model().basis_geg_afgaand;
        velmo::model::lijst5 device = velmo::model::data_model().schakeling_afgaand;
        base.kW = 90;
        device.circuit = 51;
        velmo::dialogs::Wizard_veiligheidkeuze_reset();
        Form &wizard = velmo::dialogs::Wizard_veiligheidkeuze_al_Form();
        wizard.require<velmo::platform::RadioGroup>(QStringLiteral("RG_fusebreaker"))->set_item_index(1);
        wizard.require<velmo::platform::RadioGroup>(QStringLiteral("RG_Uitvoeringautomaat"))->set_item_index(0);
        r.answer(driver, "B_cancel");
        velmo::dialogs::do_Wizard_veiligheidkeuze(1, 0, QString(), base, device, false);
    });

    r.run("zuded type choice", [&] {
        // The whole chain answered, at each display level: below the highest OK follows earth
        // and neutral.
        velmo::model::lijst2 zuded = velmo::model::data_model().zlk_afgaand;
        int &level = velmo::model::program_state().advanced_version_advancedmode;
        const int kept_level = level;
        velmo::model::niet_meer_tonen(velmo::model::NoticeFlag::getoond_wizard_velmotype_opstart);
        Form &wizard = velmo::dialogs::Wizard_velmokeuze_al_form();
        for (level = 0; level <= 2; ++level) {
            velmo::dialogs::Wizard_velmokeuze_reset();
            for (const auto &[group, item] : {std::pair{"RG_CuAl", 0}, std::pair{"RG_isolatie", 0}, std::pair{"RG_10kV", 0},
                                              std::pair{"RG_flexibel", 0}, std::pair{"RG_funktiebehoud", 0},
                                              std::pair{"RG_vlakbandvelmo", 0}, std::pair{"RG_afgeschermd", 0},
                                              std::pair{"RG_multicore", 0}, std::pair{"RG_nulaarde", 1},
                                              std::pair{"RG_manteluitvoering", 0}, std::pair{"RG_korterelevensduur", 0}})
                wizard.require<velmo::platform::RadioGroup>(QString::fromLatin1(group))->set_item_index(item);
            driver.expect([&r, level](Form &form) {
                r.save_as(form, form.objectName() + QStringLiteral("_level") + QString::number(level));
                velmo::platform::click(form, QStringLiteral("B_cancel"));
            });
            velmo::dialogs::do_Wizard_velmokeuze(1, 0, QString(), zuded, false);
        }
        level = kept_level;
    });

    r.run("application chooser", [&] {
        // Behind the single zuded's application wizard button; cancelled, so nothing is set up.
        velmo::model::DataModel &m = velmo::model::data_model();
        velmo::model::lijst1 basis = m.basis_geg_afgaand;
        velmo::model::lijst2 zlk = m.zlk_afgaand;
        velmo::model::lijst2 zlk_r2 = m.zlk_afgaand_r2;
        velmo::model::lijst5 schakeling = m.schakeling_afgaand;
        r.answer(driver, "B_cancel");
        velmo::dialogs::doe_wizard_toepassing(1, basis, zlk, zlk_r2, schakeling);
    });

    r.run("PV wizard", [&] {
        // Behind the PV-single picture: unopened, then with the DC zuded and with the zuded to
        // the grid chosen (every question answered with its first button); cancelled.
        velmo::model::DataModel &m = velmo::model::data_model();
        velmo::model::lijst1 basis = m.basis_geg_afgaand;
        velmo::model::lijst2 zlk = m.zlk_afgaand;
        velmo::model::lijst2 zlk_r2 = m.zlk_afgaand_r2;
        velmo::model::lijst5 schakeling = m.schakeling_afgaand;
        for (const int kind : {-1, 0, 1}) {
            driver.expect([&r, kind](Form &form) {
                if (kind >= 0)
                    form.require<velmo::platform::RadioGroup>(QStringLiteral("RG_PVkeuze"))->findChildren<QRadioButton *>()[kind]->click();
                r.save_as(form, kind < 0 ? form.objectName() : form.objectName() + QStringLiteral("_kind") + QString::number(kind));
                velmo::platform::click(form, QStringLiteral("B_cancel"));
            });
            velmo::platform::UserInteraction *shown = velmo::platform::install_interaction(&velmo::platform::silent_interaction());
            velmo::pv::doe_wizard_PVkeuze(1, basis, zlk, zlk_r2, schakeling);
            velmo::platform::install_interaction(shown);
        }
    });

    r.run("daily load cycle", [&] {
        // A buried zuded with the PV profile given hour by hour.
        velmo::model::lijst2 zuded = velmo::model::data_model().zlk_afgaand;
        zuded.legwijze = 6;
        zuded.grond_intermittend_keuze = 2;
        const int pv[24] = {0, 0, 0, 0, 0, 10, 25, 60, 90, 100, 100, 100, 100, 100, 100, 100, 90, 40, 20, 15, 5, 0, 0, 0};
        for (int hour = 0; hour < 24; ++hour)
            zuded.grond_intermittend_array[hour] = pv[hour];
        // Saved as it opens; then continuous load is chosen, so closing reports no factor.
        driver.expect([&r](Form &form) {
            r.save(form);
            form.require<velmo::platform::RadioGroup>(QStringLiteral("RG_grond_intermittend"))->findChildren<QRadioButton *>().value(0)->click();
            velmo::platform::click(form, QStringLiteral("B_close"));
        });
        velmo::dialogs::do_edit_grondcyclus(zuded, true);
    });

    r.run("second route", [&] {
        // 30 m of the route in the ground, opened from the zuded window.
        velmo::zuded::velmou1_form();
        velmo::model::DataModel &d = velmo::model::data_model();
        velmo::model::lijst2 route1 = d.zlk_afgaand, route2 = d.zlk_afgaand;
        route1.dubbele_legwijze = route2.dubbele_legwijze = true;
        route1.dubbele_legwijze_omschr = QStringLiteral("cable tray");
        route2.dubbele_legwijze_omschr = QStringLiteral("under the road");
        route2.legwijze = 6;
        route2.lengte = 30;
        route2.grondweerstand_d = 2.5;
        route2.grondvelmodiepte = 0.7;
        r.answer(driver, "B_cancel");
        velmo::dialogs::doe_edit_tweederoute_al(1, d.basis_geg_afgaand, route1, route2, d.schakeling_afgaand);
    });

    r.run("colour convention", [&] {
        // Opened from the zuded window's display-level menu, at the detailed level.
        velmo::zuded::VelmoColorconvention_form();
        velmo::texts::ScreenTextReport report;
        velmo::texts::apply_screen_text_table(
            QStringLiteral("VelmoColorconvention_form"),
            velmo::texts::screen_text_table(velmo::texts::language_folder(r.j), QStringLiteral("velmocolorconvention_form")), report);
        r.failures.append(report.problems);
        r.answer(driver, "OKButton");
        velmo::zuded::velmou1_form().require<QAction>(QStringLiteral("PMNU_colorconvention"))->trigger();
    });

    r.run("first-run dialog", [&] {
        velmo::shell::TKiestaalenspanning_al_form form;
        form.prepare(QStringLiteral("400"), QStringLiteral("50"));
        auto *language = form.find<QComboBox>(QStringLiteral("CbB_kies_taal"));
        const int position = r.j == 0 ? 2 : r.j == 2 ? 0 : 1;
        language->setCurrentIndex(position);
        Q_EMIT language->activated(position);
        form.show();
        for (const char *field : {"E_Unet", "E_Hz", "CbB_land"})
            velmo::platform::mouse_enter(form, QString::fromLatin1(field));
        r.save(form);
        form.hide();
        velmo::services::taal = r.j;
    });

    // The panel colours and the grid of a new project, which the settings windows show.
    velmo::model::ProgramState &state = velmo::model::program_state();
    state.advanced_version_advancedmode = 2;
    state.kleur_knoppen_panel = 14803425;
    state.Kleur_basis_geg = 15794160;
    state.kleur_zlk_constructie = 15793935;
    state.Kleur_schakeling = 15794175;
    state.velmo_parallel_max = 10;
    state.elektrische_weerstand_coeff_Cu = 0.017241;
    state.elektrische_weerstand_coeff_Al = 0.028264;
    velmo::model::DataModel &model = velmo::model::data_model();
    model.basis_geg_MS.Unet = 10000;
    model.basis_geg_trafo.Unet = 400;
    model.basis_geg_trafo.freq = 50;
    model.basis_geg_trafo.acdc_is_ac = true;
    model.schakeling_afgaand.tijd_magn_vanaf = 0.1;
    model.schakeling_afgaand.tijd_thermisch_vanaf = 7200;
    velmo::services::write_language_to_registry(r.j);
    velmo::services::write_to_registry(velmo::services::keyname_registry_tbv_generalsettings, QStringLiteral("country"),
                                       QStringLiteral("0"));
    velmo::services::land = 0;

    r.run("general settings", [&] {
        r.answer(driver, "B_close");
        velmo::shell::do_mnu_instellingen_algemeen();
    });

    r.run("calculation settings", [&] {
        r.answer(driver, "B_close");
        velmo::shell::do_mnu_instellingen_berekening();
    });

    r.run("short-circuit kind", [&] {
        // Behind the calculation settings window's short-circuit phases button.
        r.answer(driver, "B_close");
        velmo::dialogs::Edit_DrieTweefasenkortsl_al_form().show_modal();
    });

    r.run("arc flash", [&] {
        // Behind the single zuded's arc-flash button: 20 kA at the device, 8 kA at the end.
        velmo::model::DataModel &m = velmo::model::data_model();
        velmo::model::lijst1 basis = m.basis_geg_afgaand;
        basis.Unet = 400;
        basis.keuze_kortsluitvermogen_voeding = 1;
        basis.kortsluitstroom_afschakeltijd = 0.1;
        basis.kortsluitstroom_max_symmetrisch = 8000;
        velmo::model::basis_geg_wizard_vlamboog().kortsluitstroom_max = 20000;
        m.vlamboog[1].Werkafstand = 46;
        m.vlamboog[2].Werkafstand = 46;
        velmo::model::niet_meer_tonen(velmo::model::NoticeFlag::getoond_info_doel_vlamboogberekening);
        r.answer(driver, "B_close");
        velmo::zuded::do_wizard_vlamboog(1, basis, m.schakeling_afgaand);
    });

    r.run("economic charts", [&] {
        // Behind the single zuded's "Eco" and "Optimum" buttons: the calculated feeder of the
        // zuded window, swept up to 3 % and over four load levels; the messages of the sweeps
        // take their first button.
        velmo::model::DataModel &m = velmo::model::data_model();
        // Without the step-up transformer, UPS and extra cables the zuded window's picture drew.
        const velmo::model::lijst5 all_options = m.schakeling_afgaand;
        velmo::model::lijst5 &s = m.schakeling_afgaand;
        s.stepup.kVA = 0;
        s.UPS.soort = 0;
        s.UPS.Inom = 0;
        for (int i = 1; i <= 2; ++i)
            s.extravelmo[i].lengte = 0;
        velmo::model::program_state().dumax_eco = 3;
        m.basis_geg_afgaand.bedrijfs_uren = 6000;
        m.basis_geg_afgaand.bedrijfs_uren_jaren = 20;
        velmo::platform::UserInteraction *shown = velmo::platform::install_interaction(&velmo::platform::silent_interaction());
        driver.expect([&r](Form &form) {
            velmo::platform::click(form, QStringLiteral("B_bereken_zlk_afgaand"));
            r.save(form);
            velmo::platform::click(form, QStringLiteral("B_close"));
        });
        velmo::zuded::doe_eco_grafic_u15({});
        // The same chart behind the transformer window's "Eco": the station's zuded, in money.
        driver.expect([&r](Form &form) {
            velmo::platform::click(form, QStringLiteral("B_bereken_zlk_trafo"));
            r.save_as(form, QStringLiteral("Velmou15_al_form_trafo"));
            velmo::platform::click(form, QStringLiteral("B_close"));
        });
        velmo::zuded::doe_eco_grafic_u15_trafo();
        velmo::model::lijst16 &levels = m.optimum_belastingsvariaties;
        const double kw[] = {50, 40, 25, 10};
        const int hours[] = {1000, 2500, 3000, 1500};
        for (int i = 0; i < 4; ++i) {
            levels.kw[i + 1] = kw[i];
            levels.h[i + 1] = hours[i];
        }
        velmo::zuded::doe_u16(m.basis_geg_afgaand, m.zlk_afgaand, m.zlk_afgaand_r2, m.schakeling_afgaand);
        velmo::zuded::Tvelmou16_form &optimum = velmo::zuded::velmou16_form();
        velmo::platform::click(optimum, QStringLiteral("B_bereken"));
        r.save(optimum);
        optimum.hide();
        velmo::platform::install_interaction(shown);
        velmo::model::program_state().dumax_eco = 0;
        s = all_options;
    });

    r.run("zuded window with a PV wizard zuded", [&] {
        // The zuded from the inverter to the grid as the PV wizard hands it to the window (10 kW
        // peak), before and after Calculate; then the window's records are put back.
        velmo::model::DataModel &m = velmo::model::data_model();
        const velmo::model::lijst1 basis = m.basis_geg_afgaand;
        const velmo::model::lijst2 zlk = m.zlk_afgaand, zlk_r2 = m.zlk_afgaand_r2;
        const velmo::model::lijst5 schakeling = m.schakeling_afgaand;
        driver.expect(QStringLiteral("Wizard_PVkeuze_al_form"), [](Form &form) {
            form.require<velmo::platform::RadioGroup>(QStringLiteral("RG_PVkeuze"))->findChildren<QRadioButton *>()[1]->click();
            form.require<QLineEdit>(QStringLiteral("E_piekvermogen"))->setText(QStringLiteral("10"));
            velmo::platform::click(form, QStringLiteral("B_close"));
        });
        velmo::platform::UserInteraction *shown = velmo::platform::install_interaction(&velmo::platform::silent_interaction());
        if (!velmo::pv::doe_wizard_PVkeuze(1, m.basis_geg_afgaand, m.zlk_afgaand, m.zlk_afgaand_r2, m.schakeling_afgaand))
            r.failures.append(QStringLiteral("the PV wizard did not hand its zuded to the zuded window"));
        velmo::zuded::toon_velmou1();
        velmo::zuded::Tvelmou1_form &form = velmo::zuded::velmou1_form();
        form.pas_grootte_aan(r.fit_checked);
        r.save_as(form, QStringLiteral("velmou1_form_pv_wizard"));
        velmo::platform::click(form, QStringLiteral("B_calculate"));
        r.save_as(form, QStringLiteral("velmou1_form_pv_wizard_calculated"));
        velmo::platform::install_interaction(shown);
        form.hide();
        m.basis_geg_afgaand = basis;
        m.zlk_afgaand = zlk;
        m.zlk_afgaand_r2 = zlk_r2;
        m.schakeling_afgaand = schakeling;
    });

    r.run("trunk window", [&] {
        // The main trunk with 5 branches, calculated; then 55 branches; then a sub-trunk.
        velmo::model::DataModel &m = velmo::model::data_model();
        velmo::platform::UserInteraction *shown = velmo::platform::install_interaction(&velmo::platform::silent_interaction());
        velmo::model::lijst41 &t = m.trunk[0];
        for (int n = 1; n <= 5; ++n) {
            t.sub_kw[n] = 2.5 * n;
            t.sub_lengte[n] = 10 + n;
            t.main_lengte[n] = 25;
            t.sub_omschr[n] = r.tr3("Lantaarnpaal ", "Lamppost ", "Lichtmast ") + QString::number(n);
        }
        t.sub_omschr[0] = r.tr3("Straatverlichting", "Street lighting", "Straßenbeleuchtung");
        velmo::trunk::start_stamvelmo();
        velmo::trunk::Tvelmou4_form &trunk = velmo::trunk::velmou4_form();
        // Fitted to the screen the renderer runs on; the rows scroll.
        trunk.pas_grootte_aan_scherm();
        Renderer::settle();
        // As a first user sees it: the start-here hints, until the first Calculate.
        const int niveau = std::exchange(velmo::model::program_state().advanced_version_advancedmode, 0);
        velmo::model::zet_getoond(velmo::model::NoticeFlag::getoond_starthint_u4, 0);
        velmo::trunk::starthier_u4_visible(trunk);
        // Fitted again as a first opening fits them: on a small screen or at a large zoom the
        // hints give way to the rows.
        trunk.pas_grootte_aan_scherm();
        Renderer::settle();
        r.save_as(trunk, QStringLiteral("velmou4_form_starthier"));
        velmo::model::program_state().advanced_version_advancedmode = niveau;
        velmo::platform::click(trunk, QStringLiteral("B_Calculate"));
        r.save_as(trunk, QStringLiteral("velmou4_form_5"));
        r.check_in_view(trunk,
                        {QStringLiteral("E_dU_totaal"), QStringLiteral("E_A_totaal"), QStringLiteral("E_kortsluitstroom_max"),
                         QStringLiteral("E_kortsluitstroom_min"), QStringLiteral("E_kw_totaal"), QStringLiteral("E_m_totaal")},
                        QStringLiteral("velmou4_form_5"));
        // Its parameter dialog, from Edit zuded data: both halves with the results of the run.
        r.answer(driver, "B_cancel");
        velmo::platform::click(trunk, QStringLiteral("B_editCabledata"));
        for (int n = 6; n <= 55; ++n) {
            t.sub_kw[n] = 1.5;
            t.sub_lengte[n] = 8;
            t.main_lengte[n] = 30;
        }
        trunk.zet_stamvelmo_controls();
        velmo::platform::click(trunk, QStringLiteral("B_Calculate"));
        r.save(trunk);
        // The same trunk closed as a ring: its device and the pieces of the way back.
        t.ring = 2;
        t.main_lengte[56] = 30;
        trunk.zet_stamvelmo_controls();
        r.save_as(trunk, QStringLiteral("velmou4_form_ring"));
        t.ring = 1;
        trunk.zet_stamvelmo_controls();
        // Branch 4 feeds sub-trunk 3, which the window shows.
        t.sub_circuit[4] = 66;
        t.sub_stamvelmonr_aftakking[4] = 3;
        m.trunk[3].sub_kw[1] = 4;
        m.trunk[3].sub_lengte[1] = 12;
        m.trunk[3].main_lengte[1] = 20;
        m.stamvelmo_volgnr = 3;
        trunk.zet_stamvelmo_controls();
        r.save_as(trunk, QStringLiteral("velmou4_form_sub"));
        // On a sub-trunk the dialog edits the laying and construction only.
        driver.expect([&r](velmo::platform::Form &form) {
            r.save_as(form, QStringLiteral("velmou41_form_sub"));
            velmo::platform::click(form, QStringLiteral("B_cancel"));
        });
        velmo::platform::click(trunk, QStringLiteral("B_editCabledata"));
        m.stamvelmo_volgnr = 0;
        trunk.hide();
        velmo::platform::install_interaction(shown);
    });

    r.run("connection-way dialog", [&] {
        // The main trunk's wizard: the dialog with each connection way in turn, then Cancel.
        velmo::platform::UserInteraction *shown = velmo::platform::install_interaction(&velmo::platform::silent_interaction());
        velmo::trunk::start_stamvelmo();
        velmo::trunk::Tvelmou4_form &trunk = velmo::trunk::velmou4_form();
        driver.expect([&r](Form &form) {
            auto *aantal = form.require<QComboBox>(QStringLiteral("CbB_aantallampenpermast"));
            auto *tussen = form.require<QComboBox>(QStringLiteral("CbB_aansluitingtussenwelkefasen"));
            const struct {
                int aantal, tussen;
                const char *file;
            } ways[] = {{2, 0, "velmou42_form"}, {0, 0, "velmou42_form_1fasenul"}, {0, 1, "velmou42_form_1fasefase"},
                        {1, 0, "velmou42_form_2fasenul"}, {1, 1, "velmou42_form_2fasefase"}};
            for (const auto &way : ways) {
                aantal->setCurrentIndex(way.aantal);
                Q_EMIT aantal->activated(way.aantal);
                tussen->setCurrentIndex(way.tussen);
                Q_EMIT tussen->activated(way.tussen);
                r.save_as(form, QString::fromLatin1(way.file));
            }
            form.require<QCheckBox>(QStringLiteral("CB_eenfase_velmo_gebruikt_voor_1fasenul_permast"))->click();
            form.require<QCheckBox>(QStringLiteral("CB_aftakkingIsmotor"))->click();
            r.save_as(form, QStringLiteral("velmou42_form_eenfase"));
            velmo::platform::click(form, QStringLiteral("B_cancel"));
        });
        velmo::platform::click(trunk, QStringLiteral("BB_fase_systeem"));
        r.save_as(trunk, QStringLiteral("velmou4_form_na_wizard"));
        trunk.hide();
        velmo::platform::install_interaction(shown);
    });

    r.run("DC trunk window", [&] {
        // The example of a first opening (15 branches) at 230 V DC, calculated; then 55
        // branches on a ring; then sub-trunk 3 on branch 4.
        velmo::model::DataModel &m = velmo::model::data_model();
        velmo::platform::UserInteraction *shown = velmo::platform::install_interaction(&velmo::platform::silent_interaction());
        m.basis_geg_trunk_DC[0].Unet = 230;
        velmo::trunk::start_dc_stamvelmo();
        velmo::trunk::Tvelmou2_form &dc = velmo::trunk::velmou2_form();
        velmo::model::lijst21 &t = m.trunk_DC[0];
        t.sub_omschr[0] = r.tr3("Accuruimte", "Battery room", "Batterieraum");
        dc.zet_stamvelmo_controls();
        dc.pas_grootte_aan_scherm();
        Renderer::settle();
        // As a first user sees it: the start-here hints, until the first Calculate.
        const int niveau = std::exchange(velmo::model::program_state().advanced_version_advancedmode, 0);
        velmo::model::zet_getoond(velmo::model::NoticeFlag::getoond_starthint_u2, 0);
        velmo::trunk::starthier_u2_visible(dc);
        Renderer::settle();
        r.save_as(dc, QStringLiteral("velmou2_form_starthier"));
        velmo::model::program_state().advanced_version_advancedmode = niveau;
        velmo::platform::click(dc, QStringLiteral("B_Calculate"));
        r.save_as(dc, QStringLiteral("velmou2_form_15"));
        for (int n = 16; n <= 55; ++n) {
            t.sub_kw[n] = 1.5;
            t.sub_lengte[n] = 8;
            t.main_lengte[n] = 6;
            t.sub_circuit[n] = 201;
        }
        t.ring = 2;
        t.main_lengte[56] = 10;
        dc.zet_stamvelmo_controls();
        velmo::platform::click(dc, QStringLiteral("B_Calculate"));
        r.save(dc);
        t.ring = 1;
        t.sub_circuit[4] = 66;
        t.sub_stamvelmonr_aftakking[4] = 3;
        m.basis_geg_trunk_DC[3].Unet = 230;
        m.trunk_DC[3].sub_kw[1] = 4;
        m.trunk_DC[3].sub_lengte[1] = 12;
        m.trunk_DC[3].main_lengte[1] = 20;
        m.trunk_DC[3].sub_circuit[1] = 201;
        velmo::trunk::dc_stamvelmo_volgnr() = 3;
        dc.zet_stamvelmo_controls();
        velmo::platform::click(dc, QStringLiteral("B_Calculate"));
        r.save_as(dc, QStringLiteral("velmou2_form_sub"));
        velmo::trunk::dc_stamvelmo_volgnr() = 0;
        dc.hide();
        velmo::platform::install_interaction(shown);
    });

    r.run("ventilation window", [&] {
        // The New's cabinet, transformer room and room, each page calculated on opening.
        velmo::tools::start_velmou6();
        velmo::tools::TVelmou6_al_form &vent = velmo::tools::Velmou6_al_form();
        auto *pages = vent.require<QTabWidget>(QStringLiteral("TabSet1"));
        for (int page = 0; page < pages->count(); ++page) {
            pages->setCurrentIndex(page);
            r.save_as(vent, QStringLiteral("Velmou6_al_form_page%1").arg(page));
        }
        pages->setCurrentIndex(0);
        vent.hide();
    });

    r.run("miscellaneous calculations window", [&] {
        // The New's six pages, each calculated on opening; its notice unseen.
        velmo::platform::UserInteraction *shown = velmo::platform::install_interaction(&velmo::platform::silent_interaction());
        velmo::tools::start_velmou7();
        velmo::platform::install_interaction(shown);
        velmo::tools::TVelmou7_form &misc = velmo::tools::Velmou7_form();
        auto *pages = misc.require<QTabWidget>(QStringLiteral("TabSet"));
        for (int page = 0; page < pages->count(); ++page) {
            pages->setCurrentIndex(page);
            r.save_as(misc, QStringLiteral("Velmou7_form_page%1").arg(page));
        }
        pages->setCurrentIndex(0);
        misc.hide();
    });

    r.run("converter window", [&] {
        // Opened after the zuded window: its circuit's load converted on its supply.
        velmo::model::project_globals().laatste_form_dat_aktief_was = 1;
        velmo::tools::TEdit_omrekentool_kWkVAI_al_form &converter = velmo::tools::Edit_omrekentool_kWkVAI_al_form();
        converter.start_kW_kVA_calculator();
        converter.show();
        converter.adjustSize();
        r.save_as(converter, QStringLiteral("Edit_omrekentool_kWkVAI_al_form"));
        converter.hide();
    });

    r.run("calculator window", [&] {
        // As the picture opens it (narrow and low), then the voltage drop set-up with its
        // values typed in, wide and high with the note line.
        velmo::platform::UserInteraction *shown = velmo::platform::install_interaction(&velmo::platform::silent_interaction());
        velmo::tools::open_rekenmachine();
        velmo::platform::install_interaction(shown);
        velmo::tools::TEdit_rekenmachine_al_form &calculator = velmo::tools::Edit_rekenmachine_al_form();
        r.save_as(calculator, QStringLiteral("Edit_rekenmachine_al_form_narrow"));
        calculator.findChild<QAction *>(QStringLiteral("PMNU_InstellenvoordU3_Cu"))->trigger();
        velmo::model::CalculatorState &sheet = velmo::model::calculator_state();
        sheet.E_rekenmachine12 = QStringLiteral("16");
        sheet.E_rekenmachine3 = QStringLiteral("40");
        sheet.E_rekenmachine4 = QStringLiteral("2,5");
        calculator.toon_toestand();
        r.save_as(calculator, QStringLiteral("Edit_rekenmachine_al_form"));
        calculator.hide();
    });

    r.run("zuded list window", [&] {
        // A few rows of a list under its main board, the guide still shown; then the same list
        // with the guide put away.
        velmo::model::ListTable &table = velmo::model::list_table();
        const char *const rows[][7] = {{"HVK", "Hoofdverdeler", "Main board", "Hauptverteiler", "200", "", "3"},
                                       {"P-101", "Pomp 1", "Pump 1", "Pumpe 1", "15", "HVK", "3"},
                                       {"P-102", "Pomp 2", "Pump 2", "Pumpe 2", "15", "HVK", "3"},
                                       {"L-1", "Verlichting", "Lighting", "Beleuchtung", "1,2", "HVK", "1"}};
        for (int n = 0; n < 4; ++n) {
            table.cells[n + 1][0] = QString::fromUtf8(rows[n][0]);
            table.cells[n + 1][1] = r.tr3(rows[n][1], rows[n][2], rows[n][3]);
            table.cells[n + 1][4] = QString::fromUtf8(rows[n][4]);
            table.cells[n + 1][9] = QString::fromUtf8(rows[n][5]);
            table.cells[n + 1][7] = QString::fromUtf8(rows[n][6]);
        }
        velmo::list::toon_velmou5();
        velmo::list::Tvelmou5_form &list = velmo::list::velmou5_form();
        r.save_as(list, QStringLiteral("velmou5_form_starthier"));
        r.check_table_rows(list, "StringGrid1", 15, QStringLiteral("velmou5_form_starthier"));
        velmo::model::zet_getoond(velmo::model::NoticeFlag::getoond_starthint_u5, 1);
        list.starthier_u5_visible();
        r.save(list);
        // A list calculation under way: its progress bar with the Cancel button.
        auto *voortgang = list.findChild<QWidget *>(QStringLiteral("P_velmolijst_voortgang"));
        auto *bar = list.findChild<QProgressBar *>(QStringLiteral("PB_velmolijst_voortgang"));
        if (voortgang && bar) {
            voortgang->setVisible(true);
            bar->setValue(40);
            bar->setFormat(r.tr3("Gehele lijst:", "Whole list:", "Ganze Liste:") + QStringLiteral("  %p%"));
            r.save_as(list, QStringLiteral("velmou5_form_berekening"));
            voortgang->setVisible(false);
        }
        // The converter and the calculator floating over the table, as the popups show them.
        velmo::list::toon_omrekeningstool_u5(list, true);
        velmo::list::toon_rekenmachine_u5(list, true);
        r.save_as(list, QStringLiteral("velmou5_form_gereedschap"));
        velmo::list::toon_omrekeningstool_u5(list, false);
        velmo::list::toon_rekenmachine_u5(list, false);
        // The supply diagram: the list's own supply with two extra cables, then fed by a
        // station of two transformers with a generator.
        velmo::model::DataModel &dm = velmo::model::data_model();
        const velmo::model::lijst5 supply_before = dm.schakeling_supply;
        const velmo::model::lijst31 rail_before = dm.rail;
        const double trafo_kw_before = dm.basis_geg_trafo.kW;
        const int oversizing_before = dm.zlk_supply.overdimensionering;
        for (int n = 1; n <= 2; ++n) {
            dm.schakeling_supply.extravelmo[n].lengte = n == 1 ? 60 : 25;
            dm.schakeling_supply.extravelmo[n].doorsnedenr = 15;
            dm.schakeling_supply.extravelmo[n].parallel = 1;
        }
        dm.zlk_supply.overdimensionering = 10;
        list.FormActivate();
        r.save_as(list, QStringLiteral("velmou5_form_voeding_extra"));
        r.check_table_rows(list, "StringGrid1", 15, QStringLiteral("velmou5_form_voeding_extra"));
        velmo::model::program_state().trafomodule_verbonden_netwerk = true;
        velmo::model::project_globals().trafoform_trafo_is_actief = 1;
        velmo::model::project_globals().trafoform_generator_is_actief = 1;
        dm.basis_geg_trafo.kW = 800;
        dm.rail.aantal_trafos = 2;
        dm.rail.kVA_trafo = 1000;
        dm.rail.aantal_generators = 1;
        dm.rail.kVA_generator = {};
        dm.rail.kVA_generator[1] = 500;
        list.FormActivate();
        r.save_as(list, QStringLiteral("velmou5_form_station"));
        // The station's diagram is the tallest: 15 rows from a full-HD screen at 150 % on.
        r.check_table_rows(list, "StringGrid1", 15, QStringLiteral("velmou5_form_station"), 720);
        velmo::model::program_state().trafomodule_verbonden_netwerk = false;
        velmo::model::project_globals().trafoform_trafo_is_actief = 0;
        velmo::model::project_globals().trafoform_generator_is_actief = 0;
        dm.schakeling_supply = supply_before;
        dm.rail = rail_before;
        dm.basis_geg_trafo.kW = trafo_kw_before;
        dm.zlk_supply.overdimensionering = oversizing_before;
        list.FormActivate();
        list.hide();
        table.clear();
    });

    r.run("list parameter-set editor", [&] {
        // A set opened from a row of the list, then the list's supply zuded, as the list window
        // opens them.
        velmo::model::ListTable &table = velmo::model::list_table();
        table.cells[1][velmo::list::kolom::tag] = QStringLiteral("P-101");
        table.cells[1][velmo::list::kolom::veiligheid] = QStringLiteral("201");
        table.cells[1][velmo::list::kolom::veiligheid2] = QStringLiteral("-");
        table.cells[1][velmo::list::kolom::fasen] = QStringLiteral("3");
        table.cells[1][velmo::list::kolom::param] = QStringLiteral("5");
        velmo::model::data_model().tabel_paramsets_omschr[5] = r.tr3("Pompen", "Pumps", "Pumpen");
        velmo::platform::UserInteraction *shown = velmo::platform::install_interaction(&velmo::platform::silent_interaction());
        for (const char *file : {"velmou51_form", "velmou51_form_supply"}) {
            driver.expect([&r, file](velmo::platform::Form &form) {
                r.save_as(form, QString::fromLatin1(file));
                velmo::platform::click(form, QStringLiteral("B_close"));
            });
            if (QLatin1String(file) == QLatin1String("velmou51_form"))
                velmo::list::doe_open_u51_voor_parameterset(5);
            else
                velmo::list::B_edit_sypply_CabledataClick(velmo::list::velmou5_form());
            if (driver.pending() != 0)
                r.failures.append(QStringLiteral("%1 was not shown").arg(QLatin1String(file)));
        }
        velmo::platform::install_interaction(shown);
        velmo::list::velmou5_form().hide();
        table.clear();
    });

    r.run("list options dialog", [&] {
        // Opened by the list window's options button, with the CO2 option on.
        velmo::model::data_model().zlk_supply.LCA_CO2.afdrukken = true;
        driver.expect([&r](velmo::platform::Form &form) {
            r.save(form);
            velmo::platform::click(form, QStringLiteral("B_sluiten"));
        });
        velmo::list::B_diverse_optiesClick(velmo::list::velmou5_form());
        if (driver.pending() != 0)
            r.failures.append(QStringLiteral("Velmou501_form was not shown"));
        velmo::model::data_model().zlk_supply.LCA_CO2.afdrukken = false;
        velmo::list::velmou5_form().hide();
    });
    r.run("list edit-row dialog", [&] {
        // A motor row of the list as the Edit row button opens it.
        velmo::model::ListTable &table = velmo::model::list_table();
        auto &c = table.cells[1];
        c[velmo::list::kolom::tag] = QStringLiteral("P-101");
        c[velmo::list::kolom::omschrijving] = r.tr3("Pomp", "Pump", "Pumpe");
        c[velmo::list::kolom::kw] = QStringLiteral("15");
        c[velmo::list::kolom::spanning] = QStringLiteral("400");
        c[velmo::list::kolom::fasen] = QStringLiteral("3");
        c[velmo::list::kolom::cos] = QStringLiteral("0,85");
        c[velmo::list::kolom::kast] = QStringLiteral("MCC1");
        c[velmo::list::kolom::typical] = QStringLiteral("DOL");
        c[velmo::list::kolom::veiligheid] = QStringLiteral("201");
        c[velmo::list::kolom::veiligheid2] = QStringLiteral("-");
        c[velmo::list::kolom::lengte] = QStringLiteral("50");
        c[velmo::list::kolom::param] = QStringLiteral("1");
        c[velmo::list::kolom::opties] = QStringLiteral("112");
        c[velmo::list::kolom::belasting] = QStringLiteral("0,8");
        driver.expect([&r](velmo::platform::Form &form) {
            r.save(form);
            velmo::platform::click(form, QStringLiteral("B_cancel"));
        });
        velmo::list::Tvelmou5_form &list = velmo::list::velmou5_form();
        list.zet_cursor(1, velmo::list::kolom::tag);
        velmo::list::B_wijzig_regelClick(list);
        if (driver.pending() != 0)
            r.failures.append(QStringLiteral("velmou52_form was not shown"));
        list.hide();
        table.clear();
    });

    r.run("list specification sheets", [&] {
        // A new sheet of an analogue instrument and of a motor, and the sheet of the main board,
        // each opened from the list's menu; the instrument's principle picker in between.
        velmo::model::ListTable &table = velmo::model::list_table();
        const auto rij = [&table](int n, const char *tag, const QString &omschrijving, const char *typical) {
            auto &c = table.cells[n];
            c[velmo::list::kolom::tag] = QString::fromLatin1(tag);
            c[velmo::list::kolom::omschrijving] = omschrijving;
            c[velmo::list::kolom::kw] = QStringLiteral("1");
            c[velmo::list::kolom::kast] = QStringLiteral("MCC1");
            c[velmo::list::kolom::typical] = QString::fromLatin1(typical);
        };
        rij(1, "FT-101", r.tr3("Debiet influent", "Flow influent", "Durchfluss Zulauf"), "IA");
        rij(2, "P-101", r.tr3("Pomp", "Pump", "Pumpe"), "DOL");
        velmo::list::Tvelmou5_form &list = velmo::list::velmou5_form();
        driver.expect([&r](velmo::platform::Form &form) {
            velmo::platform::ModalDriver::current()->expect([&r](velmo::platform::Form &picker) {
                r.save(picker);
                static_cast<velmo::list::Tvelmou561_form &>(picker).RG_textClick(2);
            });
            form.require<QLineEdit>(QStringLiteral("E_principle"))
                ->setText(r.tr3("radar kontaktloos", "radar non contact", "Radar kontactlos"));
            static_cast<velmo::list::SpecEditorForm &>(form).dubbelklik(velmo::list::spec_velden(velmo::list::SpecSoort::instrument)[4]);
            r.save(form);
            velmo::platform::click(form, QStringLiteral("B_close"));
        });
        list.zet_cursor(1, velmo::list::kolom::tag);
        velmo::list::PMNU_Openinstrumentspecification1Click(list);
        driver.expect([&r](velmo::platform::Form &form) {
            r.save(form);
            velmo::platform::click(form, QStringLiteral("B_close"));
        });
        list.zet_cursor(2, velmo::list::kolom::tag);
        velmo::list::PMNU_Opencontrolspecification1Click(list);
        if (driver.pending() != 0)
            r.failures.append(QStringLiteral("a specification editor was not shown"));
        velmo::list::Tvelmou58_form &board = velmo::list::velmou58_form();
        board.zet_tekst(QStringLiteral("E_tagnumber"), QStringLiteral("MCC1"));
        board.zet_tekst(QStringLiteral("E_omschrijving"), velmo::services::hoofdverdeelkast());
        board.nieuw_blad(velmo::list::spec_startteksten(QStringLiteral("switchboard"), velmo::services::taal));
        board.show();
        r.save(board);
        board.hide();
        list.hide();
        table.clear();
    });

    r.run("list result window", [&] {
        // A run's result lines as the list calculation writes them: bold titles, a page break.
        velmo::list::TVelmou53_form &result = velmo::list::Velmou53_form();
        result.form_53_gereed_zetten(11);
        const QString k = QStringLiteral("       ");
        QStringList lines = {QString(), QStringLiteral("b"), k + r.tr3("Kast: HVK", "Switchboard: HVK", "Schrank: HVK"),
                             QStringLiteral("/b"), QString()};
        for (int n = 1; n <= 30; ++n)
            lines << k + QStringLiteral("│ P-%1            │  400   15.0  DOL   28.5  9.21 │ 4x6        │ 50 m │ 1.38 %").arg(100 + n);
        lines << QStringLiteral("n") << QStringLiteral("b") << k + r.tr3("KABELGOTEN", "ZUDED TRAYS", "KABELRINNEN")
              << QStringLiteral("/b");
        result.resize(1100, 700);
        result.toon_resultaat(lines);
        r.save(result);
        // A network run also offers its load to the transformer module.
        result.form_53_gereed_zetten(1);
        result.toon_resultaat(lines);
        r.save_as(result, QStringLiteral("Velmou53_form_network"));
        // An energy balance offers its switchboard to the cabinet ventilation.
        result.form_53_gereed_zetten(52);
        result.toon_resultaat(lines);
        r.save_as(result, QStringLiteral("Velmou53_form_energy"));
        result.hide();
    });
    r.run("energy balance options", [&] {
        // As the Energy button opens it over the shipped product list, prices included.
        velmo::model::program_state().berekenen_incl_prijsinformatie = true;
        velmo::model::program_state().prijsmontageuur = 55;
        driver.expect([&r](velmo::platform::Form &form) {
            r.save(form);
            velmo::platform::click(form, QStringLiteral("B_cancel"));
        });
        velmo::list::energiebalans_opties_form().vraag({QStringLiteral("Neutral"), QStringLiteral("Withdrawable")});
        if (driver.pending() != 0)
            r.failures.append(QStringLiteral("energiebalans_opties_form was not shown"));
        velmo::model::program_state().berekenen_incl_prijsinformatie = false;
    });

    r.run("zuded window with a list row", [&] {
        // Row P-102 of a calculated list copied to the zuded window through the list's popup menu,
        // before and after the window's own Calculate; then the window's records are put back.
        velmo::model::DataModel &m = velmo::model::data_model();
        const velmo::model::lijst1 basis = m.basis_geg_afgaand;
        const velmo::model::lijst2 zlk = m.zlk_afgaand, zlk_r2 = m.zlk_afgaand_r2;
        const velmo::model::lijst5 schakeling = m.schakeling_afgaand;
        const int level = velmo::model::program_state().advanced_version_advancedmode;
        fill_two_motor_rows();
        velmo::list::toon_velmou5();
        velmo::list::Tvelmou5_form &list = velmo::list::velmou5_form();
        calculate_list(list);
        velmo::platform::UserInteraction *shown = velmo::platform::install_interaction(&velmo::platform::silent_interaction());
        auto *grid = list.findChild<QTableView *>(QStringLiteral("StringGrid1"));
        grid->setCurrentIndex(grid->model()->index(2, 0));
        list.findChild<QAction *>(QStringLiteral("PMNU_overnemennaarafgaand"))->trigger();
        velmo::zuded::Tvelmou1_form &form = velmo::zuded::velmou1_form();
        if (!form.isVisible())
            r.failures.append(QStringLiteral("the list row did not open in the zuded window"));
        form.pas_grootte_aan(r.fit_checked);
        r.save_as(form, QStringLiteral("velmou1_form_list_row"));
        velmo::platform::click(form, QStringLiteral("B_calculate"));
        r.save_as(form, QStringLiteral("velmou1_form_list_row_calculated"));
        velmo::platform::install_interaction(shown);
        form.hide();
        list.hide();
        velmo::list::Velmou53_form().hide();
        velmo::model::list_table().clear();
        m.basis_geg_afgaand = basis;
        m.zlk_afgaand = zlk;
        m.zlk_afgaand_r2 = zlk_r2;
        m.schakeling_afgaand = schakeling;
        velmo::model::program_state().advanced_version_advancedmode = level;
    });

    r.run("transformer window", [&] {
        // The station of the New: one transformer calculated, then two generators, the
        // medium-voltage part and the single zuded coupled.
        velmo::model::DataModel &m = velmo::model::data_model();
        velmo::model::ProjectGlobals &g = velmo::model::project_globals();
        g.trafoform_trafo_is_actief = 1;
        m.basis_geg_trafo.kW = 500;
        velmo::platform::UserInteraction *shown = velmo::platform::install_interaction(&velmo::platform::silent_interaction());
        velmo::transformer::start_trafo(true, false);
        velmo::transformer::Tvelmou3_form &station = velmo::transformer::velmou3_form();
        // As on a 1600 x 1000 screen less its task bar: every state below must fit unscrolled.
        if (r.fit_checked)
            station.pas_grootte_aan_scherm(true);
        else
            station.pas_grootte_aan(QSize(1600, 960), true);
        // A first user's start-here hints, gone at the first Calculate.
        const int hints = velmo::model::getoond(velmo::model::NoticeFlag::getoond_starthint_u3);
        velmo::model::zet_getoond(velmo::model::NoticeFlag::getoond_starthint_u3, 0);
        int &mode = velmo::model::program_state().advanced_version_advancedmode;
        const int saved_mode = mode;
        mode = 0;
        station.starthier_u3_visible();
        r.save_as(station, QStringLiteral("velmou3_form_start_hints"));
        mode = saved_mode;
        velmo::platform::click(station, QStringLiteral("B_calculate"));
        velmo::model::zet_getoond(velmo::model::NoticeFlag::getoond_starthint_u3, hints);
        r.save(station);
        g.trafoform_MS_is_actief = 1;
        // The medium-voltage part calculated, its results shown.
        station.zet_alle_controls();
        velmo::platform::click(station, QStringLiteral("B_calculate"));
        station.zet_knop_B_resultaat_ms_visible(true);
        r.save_as(station, QStringLiteral("velmou3_form_ms_results"));
        // A 2.5 MVA external load on the medium-voltage busbar beside the transformer.
        m.rail.MVA_external = 2.5e6;
        station.zet_alle_controls();
        velmo::platform::click(station, QStringLiteral("B_calculate"));
        r.save_as(station, QStringLiteral("velmou3_form_ms_external"));
        m.rail.MVA_external = 0;
        station.zet_alle_controls();
        velmo::platform::click(station, QStringLiteral("B_calculate"));
        g.trafoform_generator_is_actief = 1;
        m.rail.kVA_generator[1] = 250;
        m.rail.kVA_generator[2] = 100;
        velmo::platform::click(station, QStringLiteral("B_connect_trafo_met_afgaand"));
        station.zet_alle_controls();
        r.save_as(station, QStringLiteral("velmou3_form_coupled"));
        m.rail.aantal_trafos = 4;
        m.rail.trafovelmo_berekenen_per_een_trafo = false;
        m.rail.Generator_is_pv[2] = true;
        station.zet_alle_controls();
        r.save_as(station, QStringLiteral("velmou3_form_four_transformers"));
        // Three and six generators with four transformers: the generator rows and the diagram
        // must not overlap.
        m.rail.kVA_generator[3] = 400;
        for (int k = 4; k <= 6; ++k)
            m.rail.kVA_generator[k] = 0;
        station.zet_alle_controls();
        r.save_as(station, QStringLiteral("velmou3_form_three_generators"));
        // Generators this small cannot trip their breakers magnetically: their short-circuit
        // length check is off, as an engineer sets it, so that the run reaches their results.
        for (int k = 1; k <= 6; ++k)
            m.basis_geg_generator[k].doeGeenKortsluitberekening = true;
        // Calculated with one transformer, whose zuded the run can size.
        m.rail.aantal_trafos = 1;
        velmo::platform::click(station, QStringLiteral("B_calculate"));
        station.zet_knop_B_resultaat_generator_visible(true, true);
        r.save_as(station, QStringLiteral("velmou3_form_three_generator_results"));
        m.rail.aantal_trafos = 4;
        for (int k = 4; k <= 6; ++k)
            m.rail.kVA_generator[k] = 100 * k;
        g.trafoform_gensub_is_actief = 1;
        station.zet_alle_controls();
        r.save_as(station, QStringLiteral("velmou3_form_six_generators"));
        // Calculated with one transformer, whose zuded the run can size.
        m.rail.aantal_trafos = 1;
        velmo::platform::click(station, QStringLiteral("B_calculate"));
        station.zet_knop_B_resultaat_generator_visible(true, true);
        r.save_as(station, QStringLiteral("velmou3_form_six_generator_results"));
        m.rail.aantal_trafos = 4;
        station.zet_knop_B_resultaat_generator_visible(false, false);
        station.zet_knop_B_resultaat_ms_visible(false);
        // The generators on the medium-voltage busbar.
        m.rail.GeneratorsConnectedToMS = true;
        station.zet_alle_controls();
        r.save_as(station, QStringLiteral("velmou3_form_generators_on_ms"));
        m.rail.GeneratorsConnectedToMS = false;
        g.trafoform_gensub_is_actief = 0;
        for (int k = 3; k <= 6; ++k)
            m.rail.kVA_generator[k] = 0;
        // Two transformers with a zuded each and the neutral earthing resistor calculated.
        m.rail.aantal_trafos = 2;
        m.rail.trafovelmo_berekenen_per_een_trafo = true;
        m.rail.NGR = 1;
        m.zlk_MS.extraAardedraadweerstand_R = 2.5;
        velmo::platform::click(station, QStringLiteral("B_calculate"));
        r.save_as(station, QStringLiteral("velmou3_form_neutral_earthing"));
        m.rail.NGR = 0;
        m.rail.trafovelmo_berekenen_per_een_trafo = false;
        m.rail.aantal_trafos = 1;
        m.rail.Generator_is_pv[2] = false;
        velmo::platform::click(station, QStringLiteral("B_connect_trafo_met_afgaand"));
        r.answer(driver, "B_cancel");
        velmo::platform::click(station, QStringLiteral("B_tonen_trafo_gegevens"));
        station.hide();
        velmo::platform::install_interaction(shown);
        g.trafoform_MS_is_actief = 0;
        g.trafoform_generator_is_actief = 0;
        m.rail.kVA_generator[1] = m.rail.kVA_generator[2] = 0;
        for (int k = 1; k <= 6; ++k)
            m.basis_geg_generator[k].doeGeenKortsluitberekening = false;
    });

    r.run("overall scheme", [&] {
        // The main menu's overall-scheme item.
        velmo::shell::toon_velmou9();
        r.save(velmo::shell::Velmou9_form());
        velmo::shell::Velmou9_form().hide();
    });

    r.run("PV array", [&] {
        // Twelve strings of twelve panels on a shared trunk, calculated, as the main window's PV
        // array item opens it; then the same strings on their own cables.
        velmo::model::lijst800 &a = velmo::model::data_model().PVarray;
        a.strengen_aantal = 12;
        a.elke_streng_eigenvoedingsvelmo = false;
        a.aantal_panelenperstreng.fill(12);
        velmo::pv::start_pvarray();
        velmo::pv::TVelmou8_form &pv = velmo::pv::Velmou8_form();
        velmo::platform::UserInteraction *shown = velmo::platform::install_interaction(&velmo::platform::silent_interaction());
        pv.B_calculateClick();
        velmo::platform::install_interaction(shown);
        r.save(pv);
        // The zuded parameter dialog behind the trunk row's change button.
        driver.expect([&r](velmo::platform::Form &form) {
            r.save(form);
            velmo::platform::click(form, QStringLiteral("B_cancel"));
        });
        velmo::platform::install_interaction(&velmo::platform::silent_interaction());
        velmo::platform::click(pv, QStringLiteral("B_wijzigen1"));
        velmo::platform::install_interaction(shown);
        if (driver.pending() != 0)
            r.failures.append(QStringLiteral("the trunk row's change button opened no zuded parameter dialog"));
        a.elke_streng_eigenvoedingsvelmo = true;
        a.aantal_panelenperstreng[3] = 2;
        pv.zet_componenten();
        r.save_as(pv, QStringLiteral("Velmou8_form_own_cables"));
        // The yield button opens the yield tool with the array's panel and yearly energy; then
        // the same tool with a battery.
        velmo::platform::click(pv, QStringLiteral("B_opbrengst"));
        velmo::pv::Tvelmou84_form &zon = velmo::pv::velmou84_form();
        r.save(zon);
        zon.require<QCheckBox>(QStringLiteral("CB_zon_met_accu"))->click();
        zon.B_calculate_solarClick(false);
        r.save_as(zon, QStringLiteral("velmou84_form_accu"));
        zon.hide();
        pv.hide();
    });

    r.run("station parameter sets", [&] {
        // The parameter-set form as the transformer window's pictures open it, on a station with
        // every part switched on: each part's zuded, and the protection on either side of the
        // transformer.
        using namespace velmo::transformer;
        velmo::model::DataModel &m = velmo::model::data_model();
        velmo::model::ProjectGlobals &g = velmo::model::project_globals();
        g.trafoform_trafo_is_actief = g.trafoform_MS_is_actief = 1;
        g.trafoform_generator_is_actief = g.trafoform_gensub_is_actief = 1;
        m.rail.kVA_generator[1] = 250;
        m.rail.kVA_generator[2] = 100;
        Tvelmou3_form &station = velmou3_form();
        station.zet_alle_controls();
        // Each part's zuded once more with every section shown, to see all of the form's texts
        // in the state that part opens it in.
        const struct {
            const char *picture;
            const char *file;
            bool all;
        } kinds[] = {{"IMG_MSvelmo_visible_als_MS_nietzichtbaar", "velmou31_form_ms", true},
                     {"IMG_MS_automaat", "velmou31_form_ms_protection", false},
                     {"IMG_velmo1", "velmou31_form", true},
                     {"IMG_trafoautomaatsecundair", "velmou31_form_protection", false},
                     {"IMG_velmo_g1", "velmou31_form_generator", true},
                     {"IMG_velmo_gensub", "velmou31_form_gensub", true}};
        velmo::platform::UserInteraction *shown = velmo::platform::install_interaction(&velmo::platform::silent_interaction());
        for (const auto &kind : kinds) {
            driver.expect([&r, kind](velmo::platform::Form &form) {
                r.save_as(form, QString::fromLatin1(kind.file));
                if (kind.all) {
                    for (const char *panel : {"P_velmo_konstruktie", "P_velmo_ligging", "P_velmo_params", "P_schakeling",
                                              "P_basis_geg", "P_imexport"})
                        form.require<QWidget>(QString::fromLatin1(panel))->show();
                    // As a window does when more of it shows: it grows within its screen.
                    form.fit_to_screen();
                    r.save_as(form, QString::fromLatin1(kind.file) + QStringLiteral("_all"));
                }
                velmo::platform::click(form, QStringLiteral("B_cancel"));
            });
            QWidget *picture = station.require<QWidget>(QString::fromLatin1(kind.picture));
            for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
                QMouseEvent event(type, QPointF(2, 2), picture->mapToGlobal(QPointF(2, 2)), Qt::LeftButton,
                                  type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
                QCoreApplication::sendEvent(picture, &event);
            }
            if (driver.pending() != 0)
                r.failures.append(QStringLiteral("%1 opened no parameter-set form").arg(QLatin1String(kind.picture)));
        }
        velmo::platform::install_interaction(shown);
        station.hide();
        g.trafoform_MS_is_actief = g.trafoform_generator_is_actief = g.trafoform_gensub_is_actief = 0;
        m.rail.kVA_generator[1] = m.rail.kVA_generator[2] = 0;
    });

    r.run("station reopened after a language switch", [&] {
        // A station of two transformers of 630 kW with a standby set, calculated in the language
        // before, saved and opened again; then the main menu chooses the render's language, and
        // the window is shown before and after its next Calculate.
        velmo::model::DataModel &m = velmo::model::data_model();
        velmo::model::ProjectGlobals &g = velmo::model::project_globals();
        velmo::platform::UserInteraction *shown = velmo::platform::install_interaction(&velmo::platform::silent_interaction());
        const int before = (r.j + 2) % 3;
        velmo::services::taal = before;
        velmo::texts::Zet_taal(before, -1);
        velmo::shell::texts_renewed_after_language_run();
        g.trafoform_trafo_is_actief = 1;
        g.trafoform_generator_is_actief = 1;
        m.basis_geg_trafo.kW = 630;
        m.rail.aantal_trafos = 2;
        m.rail.kVA_generator[1] = 250;
        velmo::transformer::start_trafo(true, false);
        velmo::transformer::Tvelmou3_form &station = velmo::transformer::velmou3_form();
        velmo::platform::click(station, QStringLiteral("B_calculate"));
        station.hide();
        QTemporaryDir folder;
        // The file names the program's version, as the program's start gives it.
        const QString version = std::exchange(velmo::services::versie_string, velmo::program_version_text());
        if (!velmo::files::save(folder.filePath(QStringLiteral("station")), QStringLiteral(".zlk"), false))
            r.failures.append(QStringLiteral("the station could not be saved"));
        else if (!velmo::shell::do_open(folder.path(), QStringLiteral("station")))
            r.failures.append(QStringLiteral("the station could not be opened again"));
        velmo::services::versie_string = version;
        velmo::shell::zet_taal(r.j);
        velmo::shell::texts_renewed_after_language_run();
        velmo::transformer::start_trafo(true, false);
        if (r.fit_checked)
            station.pas_grootte_aan_scherm(true);
        else
            station.pas_grootte_aan(QSize(1600, 960), true);
        r.save_as(station, QStringLiteral("velmou3_form_reopened"));
        velmo::platform::click(station, QStringLiteral("B_calculate"));
        r.save_as(station, QStringLiteral("velmou3_form_reopened_calculated"));
        station.hide();
        velmo::platform::install_interaction(shown);
        // The opened project's records, which replaced those above.
        velmo::model::project_globals().trafoform_generator_is_actief = 0;
        velmo::model::data_model().rail.kVA_generator[1] = 0;
        velmo::model::data_model().rail.aantal_trafos = 1;
    });

    r.run("service life", [&] {
        // Behind the single zuded's "Levensduur" button.
        velmo::model::DataModel &m = velmo::model::data_model();
        velmo::model::lijst1 basis = m.basis_geg_afgaand;
        velmo::model::lijst2 zlk = m.zlk_afgaand;
        basis.bedrijfs_uren = 8760;
        basis.werkelijke_werktuig_belasting = 80;
        r.answer(driver, "B_close");
        velmo::zuded::do_levensduur(1, basis, zlk);
    });

    r.run("prices", [&] {
        // Behind the single zuded's price parameters button.
        velmo::model::DataModel &m = velmo::model::data_model();
        velmo::model::lijst2 zlk = m.zlk_afgaand;
        // The notice on the price basis is a window of its own; the dialog is the one shown.
        velmo::model::zet_getoond(velmo::model::NoticeFlag::getoond_velmoprijsinfo_idotekorting, 1);
        r.answer(driver, "B_cancel");
        velmo::zuded::doe_velmoprijsinfo(1, m.basis_geg_afgaand, zlk);
    });

    r.run("request form", [&] {
        // Behind the single zuded's request button, its quotation item.
        velmo::model::DataModel &m = velmo::model::data_model();
        velmo::model::lijst2 zlk = m.zlk_afgaand;
        velmo::model::zet_getoond(velmo::model::NoticeFlag::getoond_toelichtingaanvraagformulier, 1);
        r.answer(driver, "B_cancel");
        velmo::zuded::do_open_aanvraagformulier(m.basis_geg_afgaand, zlk, m.zlk_afgaand_r2, m.schakeling_afgaand);
        // Once more with the supplier panel shown beside it.
        driver.expect([&r](Form &form) {
            velmo::platform::click(form, QStringLiteral("Button2"));
            r.save_as(form, QStringLiteral("Edit_aanvraagformulier_al_form_suppliers"));
            velmo::platform::click(form, QStringLiteral("B_cancel"));
        });
        velmo::zuded::do_open_aanvraagformulier(m.basis_geg_afgaand, zlk, m.zlk_afgaand_r2, m.schakeling_afgaand);
    });

    r.run("date picker", [&] {
        // Behind the request form's delivery-date button.
        r.answer(driver, "B_cancel");
        velmo::zuded::vqmpickdate_form().do_pickdate();
    });

    r.run("life cycle", [&] {
        // Behind the single zuded's "CO2" button: 100 m at full load for 30 years, 200 km away.
        velmo::model::DataModel &m = velmo::model::data_model();
        velmo::model::lijst1 basis = m.basis_geg_afgaand;
        velmo::model::lijst2 zlk = m.zlk_afgaand;
        basis.bedrijfs_uren = 8760;
        basis.bedrijfs_uren_jaren = 30;
        basis.werkelijke_werktuig_belasting = 100;
        zlk.lengte = 100;
        zlk.LCA_CO2.transportafstand = 200;
        r.answer(driver, "B_close");
        velmo::zuded::do_LCA(1, basis, zlk, m.zlk_afgaand_r2, m.schakeling_afgaand);
    });

    r.run("single core", [&] {
        // Behind the single zuded's single-core wizard button: a screened 10 kV zuded in free air,
        // flat and spaced.
        velmo::model::DataModel &m = velmo::model::data_model();
        velmo::model::lijst1 basis = m.basis_geg_afgaand;
        velmo::model::lijst2 zlk = m.zlk_afgaand;
        basis.Unet = 10000;
        zlk.een_aderig = true;
        zlk.legwijze = 7;
        zlk.afgeschermd = 1;
        zlk.platvlakgelegd = true;
        zlk.onderlinge_afstand = 1;
        r.answer(driver, "B_cancel");
        velmo::dialogs::doe_wizard_enkeladerig(1, basis, zlk, m.zlk_afgaand_r2, m.schakeling_afgaand);
    });

    r.run("disconnection time", [&] {
        // Behind the single zuded's touch-safety time label: a TT circuit.
        velmo::model::DataModel &m = velmo::model::data_model();
        velmo::model::lijst1 basis = m.basis_geg_afgaand;
        velmo::model::lijst2 zlk = m.zlk_afgaand;
        velmo::model::lijst5 schakeling = m.schakeling_afgaand;
        basis.stelsel = 2;
        r.answer(driver, "B_cancel");
        // The zuded window hands over its own lists, in the language set.
        const auto items = [](const QComboBox *box) {
            QStringList texts;
            for (int i = 0; i < box->count(); ++i)
                texts.append(box->itemText(i));
            return texts;
        };
        velmo::zuded::Tvelmou1_form &zuded_window = velmo::zuded::velmou1_form();
        velmo::zuded::do_Edit_alleswatmetafs_tijd_temakenheeft(1, basis, zlk, schakeling, items(zuded_window.ui().CbB_aanraakveilig),
                                                               items(zuded_window.ui().CbB_is_eindgroep));
    });

    r.run("supply strength", [&] {
        // The single zuded's supply: known short-circuit currents of 25 and 20 kA.
        velmo::model::DataModel &m = velmo::model::data_model();
        velmo::model::lijst1 basis = m.basis_geg_afgaand;
        velmo::model::lijst2 zlk = m.zlk_afgaand;
        velmo::model::lijst5 schakeling = m.schakeling_afgaand;
        basis.keuze_kortsluitvermogen_voeding = 1;
        basis.kortsluitvermogen_voeding_max = 25;
        basis.kortsluitvermogen_voeding_min = 20;
        basis.doeGeenKortsluitberekening = false;
        r.answer(driver, "B_cancel");
        velmo::dialogs::doe_Edit_voedingskracht(1, 0, QString(), 0, 0, basis, zlk, schakeling, false);
        // The same supply for a trunk, with its damping panel: one extra cable and a UPS.
        schakeling.extravelmo[1] = {40, 12, 1, 5, 9, 0, 1, 5, 90, false, QStringLiteral("Pump house"), 0, 0};
        schakeling.UPS = {2, 100, 1500, 0, 0};
        driver.expect([&r](Form &form) {
            r.save_as(form, QStringLiteral("Edit_voedingskracht_al_form_trunk"));
            velmo::platform::click(form, QStringLiteral("B_cancel"));
        });
        velmo::dialogs::doe_Edit_voedingskracht(4, 41, QString(), 0, 0, basis, zlk, schakeling, false);
    });

    r.run("step-up transformer", [&] {
        // A 100 kVA Yyn transformer from 400 V to 690 V with its uk and loss, one extra cable and
        // a UPS on the primary side.
        velmo::model::DataModel &m = velmo::model::data_model();
        velmo::model::lijst1 basis = m.basis_geg_afgaand;
        velmo::model::lijst2 zlk = m.zlk_afgaand;
        velmo::model::lijst5 schakeling = m.schakeling_afgaand;
        basis.keuze_kortsluitvermogen_voeding = 1;
        basis.kortsluitvermogen_voeding_max = 25;
        basis.Unet = 690;
        schakeling.zekering = 100;
        schakeling.stepup = {100, 400.0 / 690, true, true, true, 0, 0, 4, true, false, 2, 1800};
        // A Yyn transformer, its zero-sequence impedance given.
        schakeling.stepup.schakelgroep = 2;
        schakeling.stepup.Z0_stepup = 1.6;
        schakeling.extravelmo[1] = {40, 12, 1, 5, 9, 0, 1, 5, 90, false, QStringLiteral("Pump house"), 0, 0};
        schakeling.UPS = {2, 100, 1500, 0, 0};
        r.answer(driver, "B_Cancel");
        velmo::dialogs::do_stepup(1, 0, QString(), basis, zlk, schakeling, false, 0);
    });

    r.run("short-circuit estimate", [&] {
        // A 630 kVA transformer on the main distributor, no extra zuded, not limiting.
        velmo::model::niet_meer_tonen(velmo::model::NoticeFlag::getoond_wizard_kortsluitvermogen_voeding);
        velmo::model::DataModel &m = velmo::model::data_model();
        velmo::model::lijst1 basis = m.basis_geg_afgaand;
        velmo::model::lijst5 schakeling = m.schakeling_afgaand;
        basis.keuze_kortsluitvermogen_voeding = 1;
        driver.expect([&r](Form &form) {
            const auto pick = [&form](const char *group, int item) {
                auto *g = form.require<velmo::platform::RadioGroup>(QString::fromLatin1(group));
                g->set_item_index(item);
                Q_EMIT g->user_changed();
            };
            pick("RG_directopverdeler", 0);
            auto *size = form.require<QComboBox>(QStringLiteral("CbB_trafogroottedirectopverdeler"));
            size->setCurrentIndex(6);
            Q_EMIT size->activated(6);
            pick("RG_extravelmo", 0);
            pick("RG_limiterend", 0);
            form.adjustSize();
            r.save(form);
            velmo::platform::click(form, QStringLiteral("B_cancel"));
        });
        velmo::dialogs::do_Wizard_schatten_kortsluitvermogen(1, 0, QString(), basis, schakeling, false);
    });

    r.run("laying method wizard", [&] {
        // The pictures first; then the ground path at the detailed level, the drum, and the
        // soil-only mode of the soil offer at the simplest level.
        velmo::model::niet_meer_tonen(velmo::model::NoticeFlag::getoond_wizard_velmotype_opstart);
        velmo::model::niet_meer_tonen(velmo::model::NoticeFlag::getoond_wizard_velmotype_singlenietapart_aangegeven);
        velmo::model::DataModel &m = velmo::model::data_model();
        int &level = velmo::model::program_state().advanced_version_advancedmode;
        const int level_before = level;
        struct View {
            const char *file;
            velmo::sizing::LegwijzeAntwoorden answers;
            bool soil_only;
            int level;
        };
        const View views[] = {
            {"Wizard_legwijzeconfiguratie_al_form", {}, false, 0},
            {"Wizard_legwijzeconfiguratie_al_form_ground_level2",
             {.drager = 23, .gebundeld = 0, .naastelkaar = 1, .onderlingeafstand = 2, .buisingrond = 1, .soortgrond = 6,
              .vochtigheid = 1, .intermitterend = 0},
             false, 2},
            {"Wizard_legwijzeconfiguratie_al_form_wall_level2",
             {.drager = 7, .gebundeld = 1, .hor_vertikaal = 0, .laageronder = 1, .naastelkaar = 2, .onderlingeafstand = 1},
             false, 2},
            {"Wizard_legwijzeconfiguratie_al_form_drum_level0", {.drager = 24, .trommelventilatie = 1, .aantallagenoptrommel = 2},
             false, 0},
            {"Wizard_legwijzeconfiguratie_al_form_soil_level0", {.buisingrond = 0, .soortgrond = 0, .vochtigheid = 2}, true, 0},
            {"Wizard_legwijzeconfiguratie_al_form_sea_level1", {.drager = 25, .gebundeld = 0, .naastelkaar = 0, .onderlingeafstand = 1,
             .buisingrond = 0, .soortonderwater = 3}, false, 1},
        };
        for (const View &view : views) {
            level = view.level;
            velmo::sizing::legwijze_wizard_antwoorden() = view.answers;
            velmo::model::lijst2 zlk = m.zlk_afgaand;
            zlk.legwijze = 6;
            driver.expect([&r, view](Form &form) {
                r.save_as(form, QString::fromLatin1(view.file));
                velmo::platform::click(form, QStringLiteral("B_cancel"));
            });
            velmo::dialogs::do_Wizard_legwijzeconfiguratie(1, 0, QString(), m.basis_geg_afgaand, zlk, view.soil_only, true, 10);
        }
        velmo::sizing::Wizard_legwijzeconfiguratie_reset(true);
        level = level_before;
    });

    r.run("ground water level wizard", [&] {
        // Humus on fine sand, the water table at 2 m and the zuded at 0.8 m in the capillary zone.
        velmo::model::lijst2 zlk = velmo::model::data_model().zlk_afgaand;
        zlk.legwijze = 6;
        zlk.grondvelmodiepte = 0.8;
        zlk.meerderebuizenindegrond = true;
        velmo::model::lijst230 &w = zlk.grondwaterwizard;
        w.regenval = 0;
        w.grondsoort_pendulair = 0;
        w.grondsoort_funicu_capillair = 5;
        w.grondsoort_grondwater = 7;
        w.diepte_funicu_capillair = 30;
        w.diepte_grondwater = 200;
        driver.expect([&r](Form &form) {
            r.save(form);
            velmo::platform::click(form, QStringLiteral("B_Cancel"));
        });
        velmo::dialogs::do_Wizard_grondwaterpeil(1, 0, QString(), velmo::model::data_model().basis_geg_afgaand, zlk);
    });

    r.run("side-by-side wizard", [&] {
        // Five cables in two layers, and the same five bundled.
        velmo::model::niet_meer_tonen(velmo::model::NoticeFlag::getoond_form_naast_elkaar_info1);
        velmo::model::niet_meer_tonen(velmo::model::NoticeFlag::getoond_form_naast_elkaar_info2);
        for (const int configuration : {4, 1}) {
            velmo::model::lijst2 zlk = velmo::model::data_model().zlk_afgaand;
            zlk.configuratie = configuration;
            velmo::model::lijst240 &w = zlk.wizard_naast_elkaar;
            w.aantal_ingevoerd = 5;
            w.aantal_keuzen = 5;
            w.meerderelagennietgebundeld = 2;
            for (int i = 1; i <= 23; ++i) {
                w.belasting[i] = 80 - 5 * (i % 4);
                w.gelijktijdig[i] = 80;
                w.lengte[i] = 30 + 5 * i;
                w.dikte[i] = i == 3 ? 40 : 0;
                w.ernaastcorrectberekend[i] = i != 2;
            }
            driver.expect([&r, configuration](Form &form) {
                r.save_as(form, configuration == 1 ? QStringLiteral("Wizard_naast_elkaar_al_form_bundled")
                                                   : QStringLiteral("Wizard_naast_elkaar_al_form"));
                velmo::platform::click(form, QStringLiteral("B_cancel"));
            });
            velmo::dialogs::doe_Wizard_naast_elkaar_al_form(1, zlk);
        }
    });

    r.run("parallel counting", [&] {
        velmo::model::lijst2 zlk = velmo::model::data_model().zlk_afgaand;
        zlk.naast_elkaar_ivmparallmeetellen = 2;
        r.answer(driver, "B_cancel");
        velmo::dialogs::doe__Edit_naast_elkaar_ivmparallmeetellen(1, zlk);
    });

    r.run("earthing system", [&] {
        // The single zuded on TN-S with touch safety; then each other system's picture.
        velmo::model::niet_meer_tonen(velmo::model::NoticeFlag::getoond_TN_S_wordt_niet_bewaard);
        velmo::model::DataModel &m = velmo::model::data_model();
        velmo::model::lijst1 basis = m.basis_geg_afgaand;
        velmo::model::lijst2 zlk = m.zlk_afgaand;
        basis.stelsel = 1;
        basis.aanraak_veilig = 1;
        basis.fasen_is_3 = false;
        zlk.nul = 1;
        zlk.aarde = 1;
        zlk.doorsnedenr = 5;
        driver.expect([&r](Form &form) {
            r.save(form);
            const auto pick = [&form](const char *group, int item) {
                auto *g = form.require<velmo::platform::RadioGroup>(QString::fromLatin1(group));
                g->set_item_index(item);
                Q_EMIT g->user_changed();
            };
            const struct { int system, tn_type; const char *name; } others[] = {
                {0, 0, "Edit_spanningsstelsel_al_form_TN-C"}, {1, 0, "Edit_spanningsstelsel_al_form_TT"},
                {2, 0, "Edit_spanningsstelsel_al_form_IT"}};
            for (const auto &o : others) {
                pick("RG_spanningsstelsel", o.system);
                pick("RG_spanningsstelsel_TN", o.tn_type);
                r.save_as(form, QString::fromLatin1(o.name));
            }
            pick("RG_spanningsstelsel", 0);
            pick("RG_spanningsstelsel_TN", 1);
            velmo::platform::click(form, QStringLiteral("B_close"));
        });
        velmo::dialogs::do_voorbereiden_en_openen_aanrakingsveilig(1, 0, basis, zlk);
    });

    r.run("fire and smoke class", [&] {
        // Each country's dialog on an answer set that gives a class: a Dutch office beside a
        // protected escape route, the risk graph's sleeping users, a French shop, a German
        // hospital, an Austrian ward after the ÖVE.
        velmo::model::niet_meer_tonen(velmo::model::NoticeFlag::getoond_nen8012_geenwetteljkebasis);
        velmo::model::lijst2 zlk = velmo::model::data_model().zlk_afgaand;
        velmo::model::lijst210 &r210 = zlk.brandklassen;
        r210.Gebruiksfunctie = 10;
        r210.Grenswaarden = 1;
        r210.Vrijgesteld = 2;
        r210.gebruikers = 3;
        r210.aantalvelmos = 3;
        r210.Bouwklasse = 3;
        r210.Sonderbauten = 3;
        r210.Weitere_Zuordnung = 0;
        r210.printen = true;
        const auto close = [&r](Form &form) {
            r.save(form);
            velmo::platform::click(form, QStringLiteral("B_close"));
        };
        for (auto open : {velmo::dialogs::do_brandklassen_NL, velmo::dialogs::do_brandklassen_NEN8012,
                          velmo::dialogs::do_brandklassen_FR, velmo::dialogs::do_brandklassen_BE,
                          velmo::dialogs::do_brandklassen_EN}) {
            driver.expect(close);
            open(zlk);
        }
        r210.Bouwklasse = 0;
        r210.Sonderbauten = 10;
        driver.expect(close);
        velmo::dialogs::do_brandklassen_DE(zlk);
        r210.Sonderbauten = 7;
        driver.expect(close);
        velmo::dialogs::do_brandklassen_AT(zlk);
    });

    r.run("DC settings", [&] {
        // A DC circuit on a supply of known strength, 8 to 10 kA.
        velmo::model::niet_meer_tonen(velmo::model::NoticeFlag::getoond_erkomtnueenformmetDCinstelingen);
        velmo::model::DataModel &m = velmo::model::data_model();
        velmo::model::lijst1 basis = m.basis_geg_afgaand;
        velmo::model::lijst2 zlk = m.zlk_afgaand;
        velmo::model::lijst5 schakeling = m.schakeling_afgaand;
        basis.keuze_kortsluitvermogen_voeding = 1;
        basis.kortsluitvermogen_voeding_min = 8;
        basis.kortsluitvermogen_voeding_max = 10;
        basis.doeGeenKortsluitberekening = false;
        r.answer(driver, "B_cancel");
        velmo::dialogs::doe_edit_DCinstellingen(1, basis, zlk, schakeling);
    });

    r.run("regulated supply", [&] {
        // A 40 A regulated supply with a peak shorter than the device reacts (20 ms), beside a
        // calculated circuit with a 63 A fuse.
        velmo::model::DataModel &m = velmo::model::data_model();
        velmo::model::lijst1 basis = m.basis_geg_afgaand;
        velmo::model::lijst5 schakeling = m.schakeling_afgaand;
        basis.DCvoeding = {40, 1.2, 2, 6, 5, 0.015};
        schakeling.tijd_magn_vanaf = 0.02;
        schakeling.zekering = 63;
        r.answer(driver, "B_cancel");
        velmo::dialogs::doe_Edit_DCvoeding_al(1, basis, schakeling, true);
    });

    r.run("update window", [&] {
        r.answer(driver, "B_close");
        velmo::shell::doe_updatbeheer();
    });

    r.run("CSV settings", [&] {
        r.answer(driver, "B_close");
        velmo::shell::vqmcsv_form().show_settings();
    });

    r.run("help viewer", [&] {
        // The shipped help files beside the program, the screen texts of the language, and a
        // topic with a see-also list as F1 on the laying method shows it.
        dir_help = QCoreApplication::applicationDirPath() + QStringLiteral("/Help");
        if (!QFile::exists(velmo::help::help_file_path(r.j))) {
            r.failures.append(QStringLiteral("no help file %1").arg(velmo::help::help_file_path(r.j)));
            return;
        }
        velmo::help::install_help_viewer();
        velmo::texts::Zet_taal(r.j, -1);
        info_help_reset();
        infoHelp = QStringLiteral("velmou1.CbB_velmo_legwijze");
        infoHelp.zie_ook[0] = {r.tr3("Omgevingstemperatuur", "Ambient temperature", "Umgebungstemperatur"),
                               QStringLiteral("velmou1.CbB_omg_temp"), {}};
        infoHelp.zie_ook[1] = {r.tr3("Velmo's naast elkaar", "Zudeds side by side", "Velmos nebeneinander"),
                               QStringLiteral("velmou1.CbB_velmo_naast_elkaar"), {}};
        driver.expect(QStringLiteral("vqmhelp_form"), [&](Form &form) {
            form.resize(1100, 640);
            r.save(form);
            Form &see_also = velmo::help::vqmhelpzieook_form();
            see_also.resize(500, 300);
            see_also.show();
            r.save(see_also);
            see_also.hide();
            velmo::platform::click(form, QStringLiteral("B_close"));
        });
        load_help_text(Qt::Key_F1);
    });

    r.run("module chooser", [&] {
        velmo::shell::velmomnu_form().read_menu_lastfiles_from_registry(QStringLiteral("Software\\Velmo"), 20);
        r.answer(driver, "L_geenkeuze");
        velmo::shell::Wizard_kiezen();
    });

    r.run("about", [&] {
        r.answer(driver, "B_close");
        velmo::shell::do_about_form(false);
    });

    r.run("picture", [&] {
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("diagram.png"));
        QImage picture(360, 240, QImage::Format_RGB32);
        picture.fill(Qt::white);
        QPainter painter(&picture);
        painter.drawRect(20, 20, 320, 200);
        painter.drawLine(20, 120, 340, 120);
        painter.end();
        picture.save(file);
        velmo::shell::scale_en_open_plaatje_vqminfoplaatje(QStringLiteral("Aansluitschema"), QStringLiteral("Wiring diagram"),
                                                            QStringLiteral("Anschlussplan"), file, false);
        r.save(velmo::shell::vqminfoplaatje_form());
        velmo::shell::vqminfoplaatje_form().hide();
    });

    r.run("symbol canvas", [&] {
        Ttest_canvas_moves_Form form;
        form.nieuw_symbool(QPoint(100, 100), 10);
        form.nieuw_symbool(QPoint(220, 160), 50);
        form.show();
        r.save(form);
        // Before the canvas goes, while it is still in the registry.
        every_built_window_rendered(r);
    });
    // A family without the canvas checks its windows here.
    if (!r.built_checked)
        every_built_window_rendered(r);

    if (driver.pending() != 0 || !driver.unexpected().isEmpty())
        r.failures.append(QStringLiteral("a modal window did not open as expected: ") + driver.unexpected().join(QLatin1Char(' ')));
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Without a runtime folder Qt warns at start; a private one keeps the check for warnings
    // about the windows themselves.
    QTemporaryDir runtime;
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    qInstallMessageHandler(record_warnings);
    QApplication app(argc, argv);
    QStringList arguments = QCoreApplication::arguments();
    int zoom_percent = 100;
    bool fit_checked = false;
    bool frames_checked = false;
    bool values_checked = false;
    bool images_written = true;
    bool shown_texts = false;
    QString family;
    bool sideways_checked = false;
    QString changed_from;
    for (const QString &option : arguments.filter(QRegularExpression(QStringLiteral("^--")))) {
        arguments.removeOne(option);
        if (option == QLatin1String("--check-fit"))
            fit_checked = frames_checked = values_checked = true;
        else if (option == QLatin1String("--check-sideways"))
            fit_checked = sideways_checked = true;
        else if (option == QLatin1String("--check-values"))
            fit_checked = values_checked = true;
        else if (option == QLatin1String("--no-images"))
            images_written = false;
        else if (option == QLatin1String("--shown-texts"))
            shown_texts = true, images_written = false;
        else if (option.startsWith(QLatin1String("--family=")) && is_window_family(option.mid(9)))
            family = option.mid(9);
        else if (option.startsWith(QLatin1String("--changed-from=")))
            changed_from = option.mid(15);
        else if (option.startsWith(QLatin1String("--zoom=")))
            zoom_percent = option.mid(7).toInt();
        else
            zoom_percent = -1;
    }
    const QStringList languages = {QStringLiteral("nl"), QStringLiteral("en"), QStringLiteral("de")};
    const int language = arguments.size() > 2 ? int(languages.indexOf(arguments[2])) : 1;
    // With --changed-from the windows are first built and filled in that language, and the
    // language is then chosen as the user chooses it: what a window built in code before the
    // change must follow it.
    const int first_language = changed_from.isEmpty() ? language : int(languages.indexOf(changed_from));
    const QList<int> zooms = {60, 70, 85, 100, 115, 130, 150};
    if (arguments.size() < 2 || arguments.size() > 3 || language < 0 || first_language < 0 || !zooms.contains(zoom_percent)) {
        std::fprintf(stderr, "usage: velmo_render_windows <output folder> [nl|en|de] [--zoom=<percent>] [--check-fit] [--check-values] [--check-sideways] [--no-images] [--shown-texts] [--family=<family>] [--changed-from=nl|en|de]\n");
        return 2;
    }
    if (!QDir().mkpath(arguments[1])) {
        std::fprintf(stderr, "cannot make the folder %s\n", qPrintable(arguments[1]));
        return 2;
    }

    // Nobody watches a render: the pauses that are there only for the user to see progress are
    // left out, as in the tests.
    velmo::platform::set_pauses_shown(false);
    // The renderer leaves the user's own settings alone.
    QTemporaryDir settings;
    velmo::platform::SettingsStore::set_file_path(settings.filePath(QStringLiteral("velmo.ini")));
    velmo::services::taal = first_language;
    velmo::services::set_button_texts(first_language);

    velmo::platform::QtUserInteraction interaction;
    velmo::services::install_message_window(interaction);
    velmo::services::install_value_query_window(interaction);
    velmo::services::install_help_keys();
    velmo::platform::install_interaction(&interaction);

    // As the start's language run leaves them: the windows the start makes carry the texts of
    // the language, and the shared button texts are those a window made later takes.
    velmo::shell::velmomnu_form();
    velmo::shell::Instellingen_algemeen_al_form();
    velmo::shell::Instellingen_berekening_al_form();
    velmo::shell::Menu_updatebeheer_al_form();
    velmo::shell::Kiesmodule_form();
    velmo::shell::about_AL_form();
    velmo::shell::vqminfoplaatje_form();
    velmo::shell::vqmcsv_form();
    velmo::print::Velmoprinterinfo_al_form();
    velmo::print::vqmprinterlogo_form();
    velmo::services::vqmprocg_form();
    velmo::zuded::VelmoColorconvention_form();
    // The service windows the start makes behind the splash, before its language run.
    velmo::services::vqmlistbox_form();
    velmo::services::vqmprocd_form();
    velmo::services::vqmmemo_form();
    velmo::services::vqmmemo2_form();
    velmo::services::vqmwaardeopvragen_form();
    velmo::services::Infostructuur_form();
    velmo::services::infotekst_al_form();
    velmo::texts::Zet_taal(first_language, -1);
    // The main window's pictures take the captions of the language, as after the start's run.
    velmo::shell::velmomnu_form().toon_module_bijschriften();
    // The zoom as the start restores it from the settings: the windows made so far are scaled,
    // those made later take it when they are built.
    const int steps = int(zooms.indexOf(zoom_percent)) - 3;
    velmo::services::write_to_registry(velmo::services::keyname_registry_tbv_generalsettings,
                                       QStringLiteral("gezoomed_aantalkeren"), QString::number(steps));
    velmo::shell::init_vqmloading();
    velmo::shell::instellen_gezoomed_volgens_instelling_in_registry();

    QStringList failures_before_the_change;
    bool calculated_before_the_change = false;
    QStringList calculated_modules;
    if (first_language != language) {
        QTemporaryDir first_folder;
        Renderer first(first_folder.path(), first_language);
        first.images_written = false;
        first.family = family;
        render_all(first);
        // The single zuded calculated in the first language, as a user calculates before the
        // change: its results must not stay in that language after it.
        if ((family.isEmpty() || family == QLatin1String("zuded")) && new_from_shipped_data(first)) {
            velmo::model::DataModel &m = velmo::model::data_model();
            m.basis_geg_afgaand.kW = 50;
            m.zlk_afgaand.lengte = 50;
            velmo::model::program_state().advanced_version_advancedmode = 2;
            velmo::zuded::Tvelmou1_form &form = velmo::zuded::velmou1_form();
            form.zet_alles_u1();
            velmo::platform::UserInteraction *shown =
                velmo::platform::install_interaction(&velmo::platform::silent_interaction());
            velmo::platform::click(form, QStringLiteral("B_calculate"));
            velmo::platform::install_interaction(shown);
            calculated_before_the_change = true;
        }
        calculated_modules = calculate_before_the_change(first);
        // As the main menu's language items change it (without their notice).
        velmo::services::taal = language;
        velmo::services::taal_van_de_printer = language;
        velmo::texts::Zet_taal(language, -1);
        velmo::shell::texts_renewed_after_language_run();
        for (const QString &failure : std::as_const(first.failures))
            failures_before_the_change.append(QStringLiteral("before the language change: ") + failure);
    }
    Renderer renderer(arguments[1], language);
    renderer.failures = failures_before_the_change;
    renderer.fit_checked = fit_checked;
    renderer.frames_checked = frames_checked;
    renderer.zoom_percent = zoom_percent;
    renderer.values_checked = values_checked;
    renderer.sideways_checked = sideways_checked;
    renderer.images_written = images_written;
    renderer.shown_texts = shown_texts;
    renderer.family = family;
    if (calculated_before_the_change) {
        velmo::zuded::Tvelmou1_form &form = velmo::zuded::velmou1_form();
        form.show();
        form.pas_grootte_aan(renderer.fit_checked);
        renderer.results_shown = true;
        renderer.save_as(form, QStringLiteral("velmou1_form_calculated_before_the_change"));
        renderer.results_shown = false;
    }
    render_calculated_before_the_change(renderer, calculated_modules);
    render_all(renderer);
    velmo::shell::release_velmomnu_form();
    velmo::zuded::release_Velmou12_form();
    velmo::zuded::release_Velmou14_al_form();
    velmo::tools::release_Velmou6_al_form();
    velmo::tools::release_Velmou7_form();
    velmo::tools::release_Edit_omrekentool_kWkVAI_al_form();
    velmo::tools::release_Edit_rekenmachine_al_form();
    velmo::zuded::release_Wizard_vlamboog_al_form();
    velmo::zuded::release_Edit_levensduur_al_form();
    velmo::zuded::release_Edit_velmoprijsinfo_al_form();
    velmo::zuded::release_Edit_aanvraagformulier_al_form();
    velmo::zuded::release_vqmpickdate_form();
    velmo::zuded::release_Velmou15_al_form();
    velmo::zuded::release_velmou16_form();
    velmo::transformer::release_velmou3_form();
    velmo::transformer::release_velmou32_form();
    velmo::shell::release_Velmou9_form();
    velmo::pv::release_Velmou8_form();
    velmo::pv::release_velmou84_form();
    velmo::pv::release_Wizard_PVkeuze_al_form();
    velmo::transformer::release_velmou31_form();
    velmo::list::release_velmou51_form();
    velmo::list::release_velmou52_form();
    velmo::trunk::release_velmou41_form();
    velmo::zuded::release_Edit_LCA_al_form();
    velmo::zuded::release_Edit_alleswatmetafs_tijd_temakenheeft_al_form();
    velmo::dialogs::release_Edit_DrieTweefasenkortsl_al_form();
    velmo::dialogs::release_Edit_DCvoeding_al_form();
    velmo::dialogs::release_Edit_DCinstellingen_al_form();
    velmo::dialogs::release_Edit_voedingskracht_al_form();
    velmo::dialogs::release_Edit_stepuptrafo_al_form();
    velmo::dialogs::release_Edit_spanningsstelsel_al_form();
    velmo::dialogs::release_Edit_brandveilig_al_forms();
    velmo::dialogs::release_Wizard_schatten_kortsluitvermogen_al_form();
    velmo::dialogs::release_Wizard_legwijzeconfiguratie_al_form();
    velmo::dialogs::release_Wizard_grondwaterpeil_al_form();
    velmo::dialogs::release_Wizard_naast_elkaar_al_form();
    velmo::dialogs::release_Wizard_enkeladerig_al_form();
    velmo::dialogs::release_Edit_naast_elkaar_ivmparallmeetellen_al_form();
    velmo::dialogs::release_Edit_mantelparameters_al_form();
    velmo::dialogs::release_Edit_aantalbanen_ernaastonder_al_form();
    velmo::dialogs::release_Edit_stofwind_al_form();
    velmo::dialogs::release_Edit_vsd_al_form();
    velmo::dialogs::release_Wizard_veiligheidkeuze_al_Form();
    velmo::dialogs::release_Wizard_velmokeuze_al_form();
    velmo::dialogs::release_Wizard_toepassing_al_form();
    velmo::dialogs::release_Edit_flexibel_al_form();
    velmo::dialogs::release_Edit_supergeleidend_al_form();
    velmo::dialogs::release_Edit_generator_al_form();
    velmo::dialogs::release_Edit_softstarter_al_form();
    velmo::dialogs::release_Edit_motorrendement_plus_al_form();
    velmo::dialogs::release_Edit_tweederoute_al_form();
    velmo::dialogs::release_Edit_grondcyclus_al_form();
    velmo::dialogs::release_Edit_velmogegevens_al_form();
    velmo::dialogs::release_Edit_veiligheidgegevens_al_form();
    velmo::dialogs::release_Edit_uservelmoopbouw_al_form();
    velmo::dialogs::release_Edit_electronictrip_al_form();
    velmo::dialogs::release_Edit_userveiligheid_al_form();
    velmo::zuded::release_velmou1_form();
    velmo::platform::install_interaction(nullptr);

    for (const QString &failure : std::as_const(renderer.failures))
        std::fprintf(stderr, "%s\n", qPrintable(failure));
    return renderer.failures.isEmpty() && qt_warnings.isEmpty() ? 0 : 1;
}
