#include "type_list_fixture.h"

#include <QDate>

#include "model/lijst2.h"
#include "model/lijst5.h"
#include "model/type_obsolete_list.h"
#include "model/type_tables.h"
#include "model/veiligheidtype.h"
#include "model/veiligheidtype_lookup.h"
#include "model/veiligheidtypen.h"
#include "model/velmotype.h"
#include "model/velmotypen.h"
#include "model/velmotypen_lijst.h"

namespace velmo::model {
namespace {

using ShippedLists = TypeListTest;

TEST_F(ShippedLists, ParseWithoutAMessageAndHoldTheSerialsTheWizardsPick)
{
    ASSERT_TRUE(veiligheidtypen_inlezen_obsolete(*staged.veiligheidtypen_obsolete));
    ASSERT_TRUE(veiligheidtypen_inlezen(*staged.veiligheidtypen, staged.veiligheidtypen_aantal, temp.path()));
    ASSERT_TRUE(velmotypen_inlezen_obsolete(*staged.velmotypen_obsolete));
    ASSERT_TRUE(velmotypen_inlezen(*staged.velmotypen, staged.velmotypen_aantal));
    EXPECT_TRUE(user->messages().empty());
    install_type_tables(staged);

    EXPECT_GT(velmotypen_aantal, 50);
    EXPECT_EQ(velmotypen()[1].serienr, 1);
    EXPECT_EQ(velmotypen()[8].serienr, 8);
    const struct {
        int serial;
        int toepassing;
    } cables[] = {{100, 0}, {102, 0}, {118, 0}, {120, 0}, {150, 0}, {152, 0}, {157, 0}, {158, 0}, {160, 0},
                  {161, 0}, {168, 0}, {169, 0}, {14987, 0}, {1643, 0}, {1644, 0}, {14981, 0}, {14983, 0},
                  {200, 92}, {202, 92}, {204, 92}, {206, 92}, {190, 76}, {192, 77}, {220, 78}, {22220, 78},
                  {382, 91}, {1406, 60}, {3410, 90}, {3430, 89}};
    for (const auto &c : cables) {
        int found = 0;
        for (int row = 9; row <= velmotypen_aantal; ++row)
            found = velmotypen()[row].serienr == c.serial ? row : found;
        ASSERT_NE(found, 0) << c.serial;
        EXPECT_EQ(velmotypen()[found].toepassing, c.toepassing) << c.serial;
    }
    // The first type of each application the application wizard searches for exists.
    for (const int code : {87, 88, 95}) {
        bool present = false;
        for (int row = 9; row <= velmotypen_aantal; ++row)
            present = present || velmotypen()[row].toepassing == code;
        EXPECT_TRUE(present) << code;
    }

    const struct {
        int serial;
        int soort;
    } devices[] = {{1362, 1}, {136, 1},  {138030, 2}, {138032, 2}, {200, 4}, {201, 4}, {208, 4},
                   {209, 4},  {237, 9},  {240, 4},    {241, 5},    {250, 4}, {260, 10}, {770, 77}, {780, 78}};
    for (const auto &d : devices) {
        lijst5 device;
        device.veiligheidtype_serienr = d.serial;
        veiligheidtype_serienr_naar_volgnr(1, 0, QString(), device, true);
        EXPECT_EQ(veiligheidtypen()[device.veiligheidtype_volgnr].serienr, d.serial);
        EXPECT_EQ(veiligheidtypen()[device.veiligheidtype_volgnr].soort, d.soort) << d.serial;
    }
    lijst5 breaker;
    breaker.veiligheidtype_serienr = 209;
    veiligheidtype_serienr_naar_volgnr(1, 0, QString(), breaker, false);
    EXPECT_TRUE(automaat_is_met_aardlek(1, 0, QString(), breaker, false));
    breaker.veiligheidtype_serienr = 240;
    veiligheidtype_serienr_naar_volgnr(1, 0, QString(), breaker, false);
    EXPECT_TRUE(automaat_is_therm_instelbaar(1, 0, QString(), 0, breaker, false));
    EXPECT_TRUE(automaat_is_magn_instelbaar(1, 0, QString(), breaker));
    EXPECT_TRUE(automaat_is_instantaneous_instelbaar({1, 0, QString()}, breaker));

    // Characteristic files are named for the devices that read their curve from them, each
    // type with its own pair of readable copies.
    // (the heading in row 9 takes the first pair, numbered 2).
    const veiligheidtype &first_fuse = veiligheidtypen()[10];
    EXPECT_EQ(first_fuse.filename_l, QStringLiteral("gG_D_l.chr"));
    EXPECT_TRUE(first_fuse.filename_l_tempdir.endsWith(QStringLiteral("k") + QDate::currentDate().toString(QStringLiteral("yyyyMMdd")) + QStringLiteral("31.tmp")));
    EXPECT_TRUE(first_fuse.filename_r_tempdir.endsWith(QStringLiteral("32.tmp")));
    EXPECT_TRUE(first_fuse.filename_l_tempdir.startsWith(temp.path() + QStringLiteral("/k")));
}

using ProtectionLookup = TypeListTest;

TEST_F(ProtectionLookup, FindsSerialsAndRepairsMissingOnesOnTheDefaultRow)
{
    ASSERT_TRUE(veiligheidtypen_inlezen_obsolete(*staged.veiligheidtypen_obsolete));
    ASSERT_TRUE(veiligheidtypen_inlezen(*staged.veiligheidtypen, staged.veiligheidtypen_aantal, temp.path()));
    install_type_tables(staged);
    reset_veiligheidtypen_obsolete_getoond_geweest();
    const int last_row = veiligheidtypen_aantal;

    lijst5 device;
    device.veiligheidtype_serienr_default = 201;
    device.veiligheidtype_serienr = 136;
    veiligheidtype_serienr_naar_volgnr(1, 0, QString(), device, true);
    EXPECT_EQ(veiligheidtypen()[device.veiligheidtype_volgnr].serienr, 136);
    veiligheidtype_volgnr_naar_serienr(1, 0, QString(), device);
    EXPECT_EQ(device.veiligheidtype_serienr, 136);

    // Unknown serial: reported, then the default type's row, not the row the search ended on.
    user->answer_message(1, QStringLiteral("(nr. 4242)"));
    device.veiligheidtype_serienr = 4242;
    veiligheidtype_serienr_naar_volgnr(1, 0, QString(), device, true);
    EXPECT_EQ(device.veiligheidtype_serienr, 201);
    EXPECT_EQ(veiligheidtypen()[device.veiligheidtype_volgnr].serienr, 201);
    EXPECT_NE(device.veiligheidtype_volgnr, last_row);

    // A removed type: warned once per run with its replacement; the old serial stays.
    user->answer_message(1, QStringLiteral("Suggest to select a replacement type, assuming: \"B MCB\"."));
    for (int load = 0; load < 2; ++load) {
        device.veiligheidtype_serienr = 203;
        check_veiligheidtype_serienr_exist(1, 0, device);
        EXPECT_EQ(device.veiligheidtype_serienr, 203);
        EXPECT_EQ(veiligheidtypen()[device.veiligheidtype_volgnr].serienr, 201);
    }
    // Neither in the table nor in the obsolete list: the record takes the default type.
    user->answer_message(1, QStringLiteral("series nr: 777777, is not found (anymore)"));
    device.veiligheidtype_serienr = 777777;
    check_veiligheidtype_serienr_exist(1, 0, device);
    EXPECT_EQ(device.veiligheidtype_serienr, 201);
    EXPECT_EQ(veiligheidtypen()[device.veiligheidtype_volgnr].serienr, 201);

    // An empty table never gives row 0.
    const int saved = veiligheidtypen_aantal;
    veiligheidtypen_aantal = 0;
    device.veiligheidtype_serienr = 136;
    veiligheidtype_serienr_naar_volgnr(1, 0, QString(), device, false);
    EXPECT_GE(device.veiligheidtype_volgnr, 1);
    veiligheidtypen_aantal = saved;

    // An index outside the table is reported with the caller's numbers and set to the
    // general circuit breaker.
    user->answer_message(1, QStringLiteral("Program error nr 12/34, unknown protection characteristicnr 2001."));
    device.veiligheidtype_volgnr = 2001;
    EXPECT_FALSE(check_veiligheidtype_volgnr(1, 0, QString(), device, 12, 34));
    EXPECT_EQ(veiligheidtypen()[device.veiligheidtype_volgnr].serienr, 201);
}

TEST_F(ProtectionLookup, MissingZudedSerialLandsOnTheDefaultTypeRow)
{
    ASSERT_TRUE(velmotypen_inlezen(*staged.velmotypen, staged.velmotypen_aantal));
    install_type_tables(staged);
    lijst2 zuded;
    zuded.velmotype_serienr_default = 100;
    zuded.velmotype_serienr = 99999;
    velmotype_serienr_naar_volgnr(1, 0, QString(), zuded, false);
    EXPECT_EQ(zuded.velmotype_serienr, 100);
    EXPECT_EQ(velmotypen()[zuded.velmotype_volgnr].serienr, 100);
}

// Each malformed list stops reading with the list's own message naming the fault.
struct Malformed {
    const char *file;
    int type_line;  // line within the second type (0 = its first line)
    const char *replacement;  // nullptr: the line is removed
    const char *expected;
};

class MalformedList : public TypeListTest, public ::testing::WithParamInterface<Malformed> {};

TEST_P(MalformedList, StopsWithTheMessageOfTheFault)
{
    const Malformed &c = GetParam();
    const bool cables = QByteArray(c.file) == "List_cabletypes.dat";
    const int type_lines = cables ? 62 : 53;
    use_changed_copy(QString::fromLatin1(c.file), [&](QList<QByteArray> &lines) {
        if (c.type_line < 0) {
            lines.removeLast();  // the closing END
            return;
        }
        const int at = type_lines + c.type_line;
        if (c.replacement)
            lines[at] = c.replacement;
        else
            lines.removeAt(at);
    });
    user->answer_message(1, QString::fromUtf8(c.expected));
    const bool read = cables ? velmotypen_inlezen(*staged.velmotypen, staged.velmotypen_aantal) : veiligheidtypen_inlezen(*staged.veiligheidtypen, staged.veiligheidtypen_aantal, temp.path());
    EXPECT_FALSE(read);
    ASSERT_EQ(user->messages().size(), 1u);
    EXPECT_EQ(user->messages()[0].kind, 3);
}

INSTANTIATE_TEST_SUITE_P(Lists, MalformedList, ::testing::Values(
    Malformed{"List_protectiontypes.dat", 14, nullptr, "line with ;u==== expected"},
    Malformed{"List_protectiontypes.dat", 17, "x", "High voltage, number expected but is no number"},
    Malformed{"List_protectiontypes.dat", 34, "5,0", "Magnetic, Number expected but is not a number"},
    Malformed{"List_protectiontypes.dat", 16, "3", "Wrong protection type (3)"},
    Malformed{"List_protectiontypes.dat", 15, "9001", "Double serial number (nr. 9001)"},
    Malformed{"List_protectiontypes.dat", -1, nullptr, "false end of file detected"},
    Malformed{"List_cabletypes.dat", 14, nullptr, "Describing text line with ;g expected."},
    Malformed{"List_cabletypes.dat", 17, "12", "Unknown application type."},
    Malformed{"List_cabletypes.dat", 53, "Brass", "unknown core material: \"BRASS\""},
    Malformed{"List_cabletypes.dat", 0, "stray text", "comment= stray text"},
    Malformed{"List_cabletypes.dat", -1, nullptr, "false end of file detected"}),
    [](const ::testing::TestParamInfo<Malformed> &info) {
        const bool cables = QByteArray(info.param.file) == "List_cabletypes.dat";
        return std::string(cables ? "Cables" : "Protection") + "Line"
            + (info.param.type_line < 0 ? std::string("End") : std::to_string(info.param.type_line))
            + "Case" + std::to_string(info.index);
    });

TEST_F(ShippedLists, DuplicateZudedSerialIsReportedAndReadingGoesOn)
{
    use_changed_copy(QStringLiteral("List_cabletypes.dat"), [](QList<QByteArray> &lines) { lines[62 + 15] = "3"; });
    user->answer_message(1, QStringLiteral("Double serial number 3."));
    EXPECT_TRUE(velmotypen_inlezen(*staged.velmotypen, staged.velmotypen_aantal));
}

TEST_F(ShippedLists, DuplicateZudedSerialIsReportedOnEveryReading)
{
    use_changed_copy(QStringLiteral("List_cabletypes.dat"), [](QList<QByteArray> &lines) { lines[62 + 15] = "3"; });
    for (int reading = 1; reading <= 2; ++reading) {
        SCOPED_TRACE(reading);
        user->answer_message(1, QStringLiteral("Double serial number 3."));
        EXPECT_TRUE(velmotypen_inlezen(*staged.velmotypen, staged.velmotypen_aantal));
        user.verify_done();
    }
}

TEST_F(ShippedLists, ObsoleteEntryWithoutMarkerIsReportedAndKept)
{
    use_changed_copy(QStringLiteral("List_cabletypes_obsolete.dat"), [](QList<QByteArray> &lines) { lines[7] = "x"; });
    user->answer_message(1, QStringLiteral("there is an error in the 1st type"));
    EXPECT_TRUE(velmotypen_inlezen_obsolete(*staged.velmotypen_obsolete));
    EXPECT_EQ(staged.velmotypen_obsolete->serienr[1], 116);
    EXPECT_EQ(staged.velmotypen_obsolete->aantal, 3);
}

} // namespace
} // namespace velmo::model
