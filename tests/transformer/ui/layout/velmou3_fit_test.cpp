// The transformer window in its fullest state (medium voltage, four transformers, six generators
// on a sub-distributor, every result panel shown) on a 1600 x 1000 screen less its task bar, in
// each language: it stays on the screen, its inputs show unscrolled, nothing scrolls sideways, no
// control lies over another and the generator results have room for long sizes and criteria.
// The neutral earthing resistor's rows make the inputs scroll a little there. In the room the
// same screen leaves at 150 % the content scrolls instead of being cut off.
#include "transformer/station_fixture.h"

#include "platform/ui/modal_driver.h"
#include "services/catalogue.h"
#include "texts/ui/screen_texts.h"
#include "transformer/ui/velmou3_form.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QScrollArea>
#include <QScrollBar>

namespace velmo::transformer::fixtures {
namespace {

bool is_control(const QWidget *w)
{
    return qobject_cast<const QLineEdit *>(w) || qobject_cast<const QComboBox *>(w) || qobject_cast<const QAbstractButton *>(w)
           || qobject_cast<const QLabel *>(w) || qobject_cast<const QProgressBar *>(w);
}

// The named controls shown inside `area` (but not inside `skip`) that lie over one another.
QStringList overlapping_controls(QWidget *area, const QWidget *skip = nullptr)
{
    QList<QWidget *> controls;
    for (QWidget *w : area->findChildren<QWidget *>()) {
        if (w->objectName().isEmpty() || !is_control(w) || !w->isVisibleTo(area) || (skip && (w == skip || skip->isAncestorOf(w))))
            continue;
        controls.append(w);
    }
    QStringList found;
    for (qsizetype i = 0; i < controls.size(); ++i)
        for (qsizetype j = i + 1; j < controls.size(); ++j) {
            QWidget *a = controls[i], *b = controls[j];
            if (a->isAncestorOf(b) || b->isAncestorOf(a))
                continue;
            const QRect ra(a->mapTo(area, QPoint(0, 0)), a->size()), rb(b->mapTo(area, QPoint(0, 0)), b->size());
            if (ra.intersects(rb))
                found << a->objectName() + QStringLiteral(" / ") + b->objectName();
        }
    return found;
}

class StationWindowFit : public StationProject {
protected:
    void SetUp() override
    {
        StationProject::SetUp();
        station({630, 4, 6500}, 10000, 500, 250, 4);
        model::ProjectGlobals &g = model::project_globals();
        g.trafoform_MS_is_actief = g.trafoform_trafo_is_actief = g.trafoform_generator_is_actief = 1;
        g.trafoform_gensub_is_actief = 1;
        model::DataModel &m = model::data_model();
        for (int k = 1; k <= model::max_generator; ++k) {
            m.rail.kVA_generator[k] = 100 * k;
            m.rail.generator_is_emergency[k] = false;
        }
        geen_eenmalige_meldingen();
        start_trafo(true, false);
    }
    void TearDown() override
    {
        services::taal = 1;
        texts::Zet_taal(1, -1);
        release_velmou3_form();
        StationProject::TearDown();
    }
    static Tvelmou3_form &window() { return velmou3_form(); }

    // Layouts pass their new sizes up in posted events, one level a pass.
    static void settle()
    {
        for (int pass = 0; pass < 6; ++pass)
            QApplication::processEvents();
    }
    // Every part and result panel shown, the window sized for `room`.
    static void fullest_state(QSize room)
    {
        Tvelmou3_form &w = window();
        w.zet_alle_controls();
        w.zet_knop_B_resultaat_trafo_visible(true);
        w.zet_knop_B_resultaat_ms_visible(true);
        settle();
        w.pas_grootte_aan(room, true);
        w.zet_knop_B_resultaat_generator_visible(true, true);
        settle();
    }
};

TEST_F(StationWindowFit, TheFullestStateFitsAScreenOf1600By1000InEachLanguage)
{
    const QSize room(1600, 960);
    for (int language = 0; language <= 2; ++language) {
        SCOPED_TRACE(language);
        model::data_model().rail.NGR = 0;
        services::taal = language;
        texts::Zet_taal(language, -1);
        fullest_state(room);
        Tvelmou3_form &w = window();
        EXPECT_LE(w.width(), room.width());
        EXPECT_LE(w.height(), room.height());
        auto *body = w.require<QScrollArea>(QStringLiteral("P_panelen"));
        // The diagram over the transformer results and the coupling buttons are a little
        // higher than this screen: the body scrolls by a few rows at most, never sideways.
        EXPECT_LE(body->widget()->height() - body->viewport()->height(), 40)
            << "the content asks " << body->widget()->sizeHint().height() << " px, the window shows " << body->viewport()->height();
        EXPECT_FALSE(body->horizontalScrollBar()->isVisible())
            << "the content asks " << body->widget()->sizeHint().width() << " px, the window shows " << body->viewport()->width();
        auto *inputs = w.require<QScrollArea>(QStringLiteral("P_invoer"));
        EXPECT_FALSE(inputs->verticalScrollBar()->isVisible())
            << "the inputs ask " << inputs->widget()->sizeHint().height() << " px, the window shows " << inputs->viewport()->height();
        EXPECT_FALSE(inputs->horizontalScrollBar()->isVisible());
        for (const char *panel : {"P_MS", "P_power_trafo", "P_power_generator", "P_resultaat_trafo", "P_resultaat_ms", "P_verbonden"})
            EXPECT_TRUE(w.require<QWidget>(QLatin1String(panel))->isVisible()) << panel;
        const QStringList over = overlapping_controls(body->widget(), w.require<QWidget>(QStringLiteral("P_schema")));
        EXPECT_TRUE(over.isEmpty()) << over.join(QStringLiteral(", ")).toStdString();

        // The generator results float over the inputs, inside the window, all six unscrolled.
        auto *generators = w.require<QWidget>(QStringLiteral("P_resultaat_generator"));
        EXPECT_TRUE(w.rect().contains(generators->geometry()));
        auto *boxes = w.require<QScrollArea>(QStringLiteral("P_G_resultaten"));
        EXPECT_FALSE(boxes->verticalScrollBar()->isVisible());
        EXPECT_TRUE(w.require<QWidget>(QStringLiteral("P_G_resultaat6"))->isVisible());
        const QStringList over_generators = overlapping_controls(generators);
        EXPECT_TRUE(over_generators.isEmpty()) << over_generators.join(QStringLiteral(", ")).toStdString();
        // Room for a size of three zuded in parallel and the sizing's longest criterion.
        for (int g = 1; g <= model::max_generator; ++g) {
            const auto room_for = [&w, g](const char *field, const QString &text) {
                const QLineEdit *edit = w.require<QLineEdit>(QLatin1String(field) + QString::number(g));
                return edit->fontMetrics().horizontalAdvance(text) < edit->contentsRect().width() - 4;
            };
            EXPECT_TRUE(room_for("E_doorsnede_generatorvelmo", QStringLiteral("3x3x300+3x300+3x300"))) << g;
            EXPECT_TRUE(room_for("E_G_keuze", services::catalogue_text(u"sizing.caption.max_thermal_load_exhausted", language))) << g;
        }

        // With the earthing resistor the inputs may scroll; the rest stays whole beside them.
        model::data_model().rail.NGR = 1;
        fullest_state(room);
        EXPECT_LE(w.height(), room.height());
        EXPECT_FALSE(body->horizontalScrollBar()->isVisible());
        EXPECT_FALSE(inputs->horizontalScrollBar()->isVisible());
        EXPECT_TRUE(w.require<QWidget>(QStringLiteral("E_NGR_weerstand_X"))->isVisible());
    }
}

TEST_F(StationWindowFit, TheWindowGrowsWithThePartsSwitchedOn)
{
    model::ProjectGlobals &g = model::project_globals();
    g.trafoform_MS_is_actief = g.trafoform_generator_is_actief = 0;
    Tvelmou3_form &w = window();
    w.zet_alle_controls();
    settle();
    const QSize room(1600, 960);
    w.pas_grootte_aan(room, true);
    const QSize alone = w.size();
    ASSERT_TRUE(platform::click(w, QStringLiteral("B_activeer_hv")));
    ASSERT_TRUE(platform::click(w, QStringLiteral("B_activeer_generators")));
    settle();
    EXPECT_GT(w.height(), alone.height());
    EXPECT_LE(w.height(), room.height());
    auto *inputs = w.require<QScrollArea>(QStringLiteral("P_invoer"));
    EXPECT_FALSE(inputs->verticalScrollBar()->isVisible()) << "the window grew to show the parts switched on";
}

TEST_F(StationWindowFit, AtOneAndAHalfTimesTheContentScrollsWithinTheScreen)
{
    // 1600 x 1000 at 150 %: 1066 x 640 device-independent pixels less the task bar.
    const QSize room(1066, 640);
    for (int language = 0; language <= 2; ++language) {
        SCOPED_TRACE(language);
        services::taal = language;
        texts::Zet_taal(language, -1);
        fullest_state(room);
        Tvelmou3_form &w = window();
        EXPECT_LE(w.width(), room.width()) << "the command row wraps rather than widen the window";
        EXPECT_LE(w.height(), room.height());
        auto *body = w.require<QScrollArea>(QStringLiteral("P_panelen"));
        EXPECT_TRUE(body->verticalScrollBar()->isVisible() || body->horizontalScrollBar()->isVisible());
        // The content keeps the size its layout needs; the scroll bars reach all of it.
        QWidget *content = body->widget();
        EXPECT_GE(content->width(), content->minimumSizeHint().width());
        EXPECT_GE(content->height(), content->minimumSizeHint().height());
        const QStringList over = overlapping_controls(content, w.require<QWidget>(QStringLiteral("P_schema")));
        EXPECT_TRUE(over.isEmpty()) << over.join(QStringLiteral(", ")).toStdString();
        const QStringList over_commands = overlapping_controls(w.require<QWidget>(QStringLiteral("P_knoppen")));
        EXPECT_TRUE(over_commands.isEmpty()) << over_commands.join(QStringLiteral(", ")).toStdString();
        // The generator results stay inside the window and scroll there.
        auto *generators = w.require<QWidget>(QStringLiteral("P_resultaat_generator"));
        EXPECT_TRUE(w.rect().contains(generators->geometry()));
        EXPECT_TRUE(w.require<QScrollArea>(QStringLiteral("P_G_resultaten"))->verticalScrollBar()->isVisible());
    }
}

} // namespace
} // namespace velmo::transformer::fixtures
