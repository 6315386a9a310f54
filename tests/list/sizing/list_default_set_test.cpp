// A list of a few dozen rows calculated with the parameter set a New gives, as a new user meets
// it: every notice shown at most once in a run, lighting feeders protected for their own inrush,
// and a row that cannot be sized failing alone.
#include "list/sizing/list_sizing_fixture.h"

#include "list/calculation/list_calculation.h"
#include "list/run/list_zuded_run.h"

#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <vector>

namespace velmo::list {
namespace {

using fixtures::ListRowSizing;

constexpr int motoren = 12, verlichting = 10, voedingen = 10;
constexpr int regels = motoren + verlichting + voedingen;
constexpr int eerste_licht = motoren + 1, eerste_voeding = motoren + verlichting + 1;

class DefaultSetList : public ListRowSizing {
protected:
    void SetUp() override
    {
        ListRowSizing::SetUp();
        // Every notice as a new user meets it.
        for (auto flag : quiet)
            model::zet_getoond(flag, 0);
        int r = 0;
        for (int i = 0; i < motoren; ++i)
            row(++r, qPrintable(QStringLiteral("M-%1").arg(101 + i)), "DOL", qPrintable(QString::number(2.2 + i)));
        // 2.37 kW at 230 V and 0.85: 12.1 A.
        for (int i = 0; i < verlichting; ++i)
            row(++r, qPrintable(QStringLiteral("L-%1").arg(201 + i)), "L", "2,37",
                {{kolom::spanning, QStringLiteral("230")}, {kolom::fasen, QStringLiteral("1")},
                 {kolom::l123, QStringLiteral("L1")}, {kolom::opties, QStringLiteral("0")}});
        for (int i = 0; i < voedingen; ++i)
            row(++r, qPrintable(QStringLiteral("F-%1").arg(301 + i)), "V", qPrintable(QString::number(5 + 3 * i)),
                {{kolom::opties, QStringLiteral("0")}});
    }

    // Runs the list as a user who presses Enter on every message; what the run showed.
    std::vector<platform::MessageRequest> calculate(bool list_mode, QString *status = nullptr)
    {
        test::ScriptedScope user;
        user->set_failure_handler([](const QString &) {});
        bereken_velmolijst(list_mode, false);
        std::vector<platform::MessageRequest> shown = user->messages();
        if (status && !user->statuses().isEmpty())
            *status = user->statuses().last();
        user->clear_script();
        return shown;
    }

    static QString tekst(const platform::MessageRequest &m) { return m.line1 + QLatin1Char('|') + m.line2; }
};

TEST_F(DefaultSetList, EachNoticeIsShownOnceARunAndItsRowsAreCounted)
{
    for (const bool list_mode : {true, false}) {
        SCOPED_TRACE(list_mode ? "list" : "network");
        if (!list_mode) {
            fixtures::supply_of_25_kA_with_its_zuded();
        }
        QSet<QString> seen;
        const auto shown = calculate(list_mode);
        const platform::MessageRequest *summary = nullptr;
        for (const platform::MessageRequest &m : shown) {
            const QString key = QString::number(m.kind) + tekst(m);
            EXPECT_FALSE(seen.contains(key)) << "shown twice: " << key.toStdString();
            seen.insert(key);
            if (m.line1.startsWith(QLatin1String("These notices were shown once")))
                summary = &m;
        }
        EXPECT_LE(shown.size(), 10u);
        ASSERT_FALSE(stopped());
        for (int r = 1; r <= regels; ++r)
            EXPECT_GT(zuded(r).doorsnedenr, 0) << r;
        // A notice met for more than one row is named at the end with its number of rows.
        if (summary) {
            EXPECT_TRUE(summary->line2.contains(QRegularExpression(QStringLiteral("for \\d+ rows"))));
        }
    }
}

// In both modes; a network whose supply zuded barely lowers the supply's strength gives every
// row the zuded list mode gives it.
TEST_F(DefaultSetList, ALightingFeederIsProtectedForItsOwnInrushInBothModes)
{
    const auto lighting_devices = [] {
        for (int r = eerste_licht; r < eerste_voeding; ++r) {
            EXPECT_NEAR(basis(r).nom_stroom, 12.1, 0.1) << r;
            EXPECT_GE(device(r).zekering, 16) << r;
            EXPECT_LE(device(r).zekering, 20) << r;
        }
    };
    calculate(true);
    ASSERT_FALSE(stopped());
    lighting_devices();
    std::vector<int> list_sizes;
    for (int r = 1; r <= regels; ++r)
        list_sizes.push_back(zuded(r).doorsnedenr);
    fixtures::supply_of_25_kA_with_its_zuded();
    calculate(false);
    ASSERT_FALSE(stopped());
    lighting_devices();
    for (int r = 1; r <= regels; ++r)
        EXPECT_EQ(zuded(r).doorsnedenr, list_sizes[std::size_t(r - 1)]) << r;
}

TEST_F(DefaultSetList, ARowThatCannotBeSizedFailsAloneAndIsNamed)
{
    // 30 km: no size keeps the voltage drop.
    const int kapot = eerste_voeding + 7;
    cell(kapot, kolom::lengte) = QStringLiteral("30000");
    for (const bool list_mode : {true, false}) {
        SCOPED_TRACE(list_mode ? "list" : "network");
        if (!list_mode) {
            fixtures::supply_of_25_kA_with_its_zuded();
        }
        QString status;
        const auto shown = calculate(list_mode, &status);
        EXPECT_FALSE(stopped());
        EXPECT_EQ(zuded(kapot).doorsnedenr, 0);
        for (int r = 1; r <= regels; ++r) {
            if (r != kapot) {
                EXPECT_GT(zuded(r).doorsnedenr, 0) << r;
            }
        }
        EXPECT_TRUE(status.contains(QLatin1String("rows not calculated (1): F-308"))) << status.toStdString();
        const bool named = std::any_of(shown.begin(), shown.end(), [](const platform::MessageRequest &m) {
            return m.kind == 3 && m.line1.contains(QLatin1String("could not be calculated (1): F-308"));
        });
        EXPECT_TRUE(named);
        // The result window shows the other rows, and this one marked with its reason.
        EXPECT_TRUE(velmolijst_laatst_voltooid());
        const QStringList &text = list_zuded_run().resultaat;
        const auto line = std::find_if(text.begin(), text.end(), [](const QString &l) {
            return l.contains(QStringLiteral("│F-308")) && l.contains(QLatin1String("not calculated: "));
        });
        ASSERT_NE(line, text.end()) << text.join(QLatin1Char('\n')).toStdString();
        EXPECT_GT(line->section(QStringLiteral("not calculated: "), 1).trimmed().size(), 10) << line->toStdString();
        const ListExportTable &table = list_zuded_run().lijst_velmo_export;
        bool exported = false;
        for (int i = 3; i <= table.lijst_velmo_export_rij; ++i)
            if (table.cel(i, 1) == QLatin1String("F-308"))
                exported = table.cel(i, 18) == QLatin1String("not calculated");
        EXPECT_TRUE(exported);
    }
}

}  // namespace
}  // namespace velmo::list
