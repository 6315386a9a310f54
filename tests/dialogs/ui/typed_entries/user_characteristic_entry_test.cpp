// The points of a user protection characteristic, typed as a user would: a number is stored in
// the row on OK, a text that is no number is refused and the row keeps its point; switching the
// number stops at a refused text; a point shown rounded is stored as it was entered.
#include "dialogs/ui/Edit_userveiligheid_al_form.h"
#include "dialogs/user_characteristic.h"
#include "dialogs/user_protection_file.h"
#include "model/notice_flags.h"
#include "model/veiligheidtypen.h"
#include "typed_entry_driver.h"

#include <QFile>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTextStream>

namespace velmo::dialogs {
namespace {

const QString editor = QStringLiteral("Edit_userveiligheid_al_form");

class UserCharacteristicEntry : public test::TypedEntryTest {
protected:
    // The tests store into the type table, which every test finds as a New left it.
    void SetUp() override
    {
        ASSERT_TRUE(test::make_shipped_new_project());
        services::taal = 1;
        model::zet_getoond(model::NoticeFlag::getoond_terinfo_instananeous_uit_001sec, 1);
    }
    static void TearDownTestSuite() { release_Edit_userveiligheid_al_form(); }
    static double &current(int u, int side, int point) { return model::veiligheidtypen_user().user_punt_stroom[u][side][point]; }
    static double &time(int u, int side, int point) { return model::veiligheidtypen_user().user_punt_tijd[u][side][point]; }
};

TEST_F(UserCharacteristicEntry, PointsTakeNumbersOnly)
{
    const struct {
        const char *control;
        double &(*point)(int, int, int);
        int side, number;
    } fields[] = {{"E_currentl2", &current, 1, 2}, {"E_tijdr5", &time, 2, 5}};
    std::vector<test::TypedEntry> cases = {{"12,5", false, 12.5}, {"-3", false, -3}, {"2e1", false, 20}};
    cases.insert(cases.end(), std::begin(test::not_numbers), std::end(test::not_numbers));
    for (const auto &f : fields)
        for (const test::TypedEntry &entry : cases) {
            SCOPED_TRACE(::testing::Message() << f.control << " \"" << entry.typed << '"');
            f.point(4, f.side, f.number) = 7;
            platform::ModalDriver driver;
            driver.expect(editor, [&](platform::Form &form) { test::enter_and_close(form, user, f.control, entry, true); });
            EXPECT_TRUE(voorbereiden_en_open_userveiligheid_form(4, false));
            EXPECT_DOUBLE_EQ(f.point(4, f.side, f.number), entry.refused ? 7 : entry.value);
            EXPECT_EQ(driver.pending(), 0);
        }
}

// A refused point keeps the editor on its number: the spin box goes back, nothing is stored.
TEST_F(UserCharacteristicEntry, SwitchingNumbersStopsAtARefusedPoint)
{
    current(3, 1, 4) = 9;
    current(6, 1, 4) = 4;
    user->answer_message(platform::ResultFirst, QStringLiteral("Current [A] 4, Left side of characteristic: \"9x\""));
    platform::ModalDriver driver;
    driver.expect(editor, [this](platform::Form &form) {
        auto *number = form.require<QSpinBox>(QStringLiteral("SE_nummerkeuze"));
        number->setValue(3);
        test::type_keys(form, "E_currentl4", QStringLiteral("9x"));
        number->setValue(6);
        user.verify_done();
        EXPECT_EQ(number->value(), 3);
        EXPECT_EQ(form.require<QLineEdit>(QStringLiteral("E_currentl4"))->text(), QStringLiteral("9.00"));
        platform::click(form, QStringLiteral("B_close"));
    });
    EXPECT_TRUE(voorbereiden_en_open_userveiligheid_form(1, true));
    EXPECT_DOUBLE_EQ(current(3, 1, 4), 9);
    EXPECT_DOUBLE_EQ(current(6, 1, 4), 4);
}

// The row keeps every figure typed, and the field shows them all where its usual two decimals
// would show another number: showing the number again and closing stores 1.057, not 1.06.
TEST_F(UserCharacteristicEntry, APointShownRoundedIsStoredAsEntered)
{
    platform::ModalDriver driver;
    driver.expect(editor, [](platform::Form &form) {
        auto *number = form.require<QSpinBox>(QStringLiteral("SE_nummerkeuze"));
        number->setValue(2);
        test::type_keys(form, "E_currentr6", QStringLiteral("1.057"));
        number->setValue(7);
        number->setValue(2);
        EXPECT_EQ(form.require<QLineEdit>(QStringLiteral("E_currentr6"))->text(), QStringLiteral("1.057"));
        platform::click(form, QStringLiteral("B_close"));
    });
    EXPECT_TRUE(voorbereiden_en_open_userveiligheid_form(1, true));
    EXPECT_DOUBLE_EQ(current(2, 2, 6), 1.057);
}

// A file's points reach the row as typed ones do: a point that is no number is refused with its
// message and keeps its value, the file's other points are taken.
TEST_F(UserCharacteristicEntry, AnImportedPointThatIsNoNumberIsRefused)
{
    UserCharacteristicFields in_file = user_characteristic_fields(5, 1);
    in_file.current[1][3] = QStringLiteral("12abc");
    in_file.current[2][2] = QStringLiteral("33");
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("curve.upd"));
    {
        QFile file(name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Text));
        QTextStream out(&file);
        for (const QString &line : upd_lines(in_file))
            out << line << '\n';
    }
    current(5, 1, 3) = 8;
    user->answer_file(name);
    user->answer_message(platform::ResultFirst, QStringLiteral("\"12abc\""));
    platform::ModalDriver driver;
    driver.expect(editor, [this](platform::Form &form) {
        platform::click(form, QStringLiteral("B_import"));
        user.verify_done();
        EXPECT_EQ(form.require<QLineEdit>(QStringLiteral("E_currentl3"))->text(), QStringLiteral("8.0"));
        platform::click(form, QStringLiteral("B_close"));
    });
    EXPECT_TRUE(voorbereiden_en_open_userveiligheid_form(5, false));
    EXPECT_DOUBLE_EQ(current(5, 1, 3), 8);
    EXPECT_DOUBLE_EQ(current(5, 2, 2), 33);
}

} // namespace
} // namespace velmo::dialogs
