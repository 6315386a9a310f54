// Changing the protection of many rows at once: the power classes of motor and feeder rows, one
// type to another, and the choice lists that name the types by their serial numbers.
#include "list_fixture.h"

#include "list/commands/list_batch_protection.h"
#include "model/project_globals.h"
#include "model/veiligheidtype.h"
#include "model/veiligheidtypen.h"
#include "platform/scripted_interaction.h"

namespace velmo::list {
namespace {

class BatchProtection : public ListTest {
protected:
    void motor(int r, const char *kw, const char *typical = "DOL")
    {
        circuit(r, "M", "MDP", kw);
        row(r, {{kolom::typical, typical}, {kolom::veiligheid, "1"}});
    }
    test::ScriptedScope user;
};

TEST_F(BatchProtection, TheClassOfAPower)
{
    struct Case {
        bool motoren;
        double kw;
        int klasse;
    };
    const Case cases[] = {{true, 4.99, 1}, {true, 5.0, 2}, {true, 9.9, 2}, {true, 10, 3}, {true, 70, 4},
                          {false, 0.4, 1}, {false, 0.5, 2}, {false, 39.9, 2}, {false, 40, 3}, {false, 70, 4}};
    for (const Case &c : cases)
        EXPECT_EQ(vermogensklasse(c.motoren, c.kw), c.klasse) << c.motoren << ' ' << c.kw;
}

TEST_F(BatchProtection, MotorRowsTakeTheSerialNumberOfTheirClassAndFeederRowsStay)
{
    motor(1, "3");
    motor(2, "5,0");
    motor(3, "75");
    motor(4, "20", "XYZ");  // a code the load-type table lacks counts as a motor
    motor(5, "lots");
    motor(6, "0.2", "V");   // a feeder
    ListCells table = cells();
    beveiligingen_per_klasse(table, true, {201, 0, 240, 136});
    EXPECT_EQ(text(1, kolom::veiligheid), "201");
    EXPECT_EQ(text(2, kolom::veiligheid), "1") << "a class left unchosen keeps its rows";
    EXPECT_EQ(text(3, kolom::veiligheid), "136");
    EXPECT_EQ(text(4, kolom::veiligheid), "240");
    EXPECT_EQ(text(5, kolom::veiligheid), "error") << "a power that is no number";
    EXPECT_EQ(text(6, kolom::veiligheid), "1");

    beveiligingen_per_klasse(table, false, {1362, 0, 0, 0});
    EXPECT_EQ(text(6, kolom::veiligheid), "1362");
    EXPECT_EQ(text(1, kolom::veiligheid), "201");
}

TEST_F(BatchProtection, OneTypeToAnotherOverEveryRowTheLastIncluded)
{
    motor(1, "3");
    motor(2000, "3");
    row(3, {{kolom::veiligheid, "201"}});  // incomplete row
    motor(4, "3");
    row(4, {{kolom::veiligheid, "201"}});
    row(1, {{kolom::veiligheid, "201,0"}});
    row(2000, {{kolom::veiligheid, "201"}});
    ListCells table = cells();
    EXPECT_EQ(beveiliging_van_naar(table, 201, 240), 3);
    EXPECT_EQ(text(1, kolom::veiligheid), "240");
    EXPECT_EQ(text(2000, kolom::veiligheid), "240");
    EXPECT_EQ(text(3, kolom::veiligheid), "201");
}

TEST_F(BatchProtection, TheChoiceListNamesEachTypeByItsSerialNumberAndTheCommandWritesIt)
{
    const QStringList types = beveiligingstypen_keuzelijst();
    ASSERT_FALSE(types.isEmpty());
    // Each item gives back a serial number that a type of the table carries.
    for (const QString &item : types) {
        const int serial = serienr_uit_keuze(item);
        bool found = false;
        for (int r = 1; r <= model::veiligheidtypen_aantal && !found; ++r)
            found = model::veiligheidtypen()[r].serienr == serial;
        EXPECT_TRUE(found) << item.toStdString();
    }
    motor(1, "3");
    motor(2, "80");
    const QString chosen = types.last();
    user->answer_message(platform::ResultFirst, QStringLiteral("Did you calculate the list already?"));
    user->answer_values(QStringList{chosen, QStringLiteral("-- choose --"), QStringLiteral("-- choose --"), QStringLiteral("-- choose --")},
                        QStringLiteral("Change all fuses/breakers"));
    ListCells table = cells();
    EXPECT_TRUE(beveiligingen_per_klasse_wijzigen(table, true));
    user.verify_done();
    EXPECT_EQ(text(1, kolom::veiligheid), QString::number(serienr_uit_keuze(chosen)).toStdString());
    EXPECT_EQ(text(2, kolom::veiligheid), "1");
    EXPECT_EQ(model::project_globals().lijst_batch_aangepassing_beveiligingmotor_index_1, types.size())
        << "the choice is offered again next time (after the choose item)";
    EXPECT_EQ(model::project_globals().lijst_batch_aangepassing_beveiligingmotor_index_2, 0);

    // "No" to the question asks nothing more.
    user->answer_message(platform::ResultThird, QStringLiteral("Did you calculate the list already?"));
    EXPECT_FALSE(beveiligingen_per_klasse_wijzigen(table, true));
    user.verify_done();
}

} // namespace
} // namespace velmo::list
