#include "model/prior_choice.h"
#include "model/record_fields.h"
#include "model/short_text.h"
#include "model/undo_history.h"

#include "model_fixture.h"

#include <QStringList>

namespace velmo::model {
namespace {

using UndoTest = ModelTest;

// Makes change n visible in every record the single-zuded window remembers.
void change_u1(DataModel& m, int n)
{
    m.basis_geg_afgaand.kW = n;
    m.zlk_afgaand.lengte = n;
    m.zlk_afgaand_r2.lengte = 1000 + n;
    m.schakeling_afgaand.zekering = n;
    m.schakeling_afgaand_r2.zekering = 1000 + n;
    m.schakeling_voorbev.zekering = 2000 + n;
    m.schakeling_voorbev_r2.zekering = 3000 + n;
}

// Gives every field of a record, nested records included, a value from `seed` on.
void fill_every_field(const RecordDescriptor& type, void* record, int& seed)
{
    for (const FieldDescriptor& field : type.fields)
        for (int i = 0; i < field.element_count(); ++i) {
            void* p = field.element(record, i);
            ++seed;
            switch (field.type) {
            case FieldType::Integer: *static_cast<std::int32_t*>(p) = seed; break;
            case FieldType::Double: *static_cast<double*>(p) = seed + 0.25; break;
            case FieldType::Boolean: *static_cast<bool*>(p) = seed % 2 == 0; break;
            case FieldType::Byte: *static_cast<std::uint8_t*>(p) = std::uint8_t(seed); break;
            case FieldType::Text: *static_cast<QString*>(p) = QString::number(seed); break;
            case FieldType::ShortText: *static_cast<ShortText<1>*>(p) = QString::number(seed % 10); break;
            case FieldType::Record: fill_every_field(field.nested(), p, seed); break;
            }
        }
}

template <class R>
QStringList differences(const R& a, const R& b)
{
    return differing_fields(describe<R>(), &a, &b);
}

// The records of a place, filled field by field from `seed`.
void fill_place(const PlaceRecords& r, int seed)
{
    const std::pair<const RecordDescriptor&, void*> records[] = {
        {describe<lijst1>(), r.basis_geg}, {describe<lijst2>(), r.zlk}, {describe<lijst2>(), r.zlk_r2},
        {describe<lijst5>(), r.schakeling}, {describe<lijst5>(), r.schakeling_r2}};
    for (const auto& [type, record] : records)
        if (record)
            fill_every_field(type, record, seed);
}

// Field by field, the differences between the records of two places.
QStringList place_differences(const PlaceRecords& a, const PlaceRecords& b)
{
    return differences(*a.basis_geg, *b.basis_geg) + differences(*a.zlk, *b.zlk) + differences(*a.zlk_r2, *b.zlk_r2) +
           differences(*a.schakeling, *b.schakeling) + differences(*a.schakeling_r2, *b.schakeling_r2);
}

void expect_u1_state(const DataModel& m, int n)
{
    EXPECT_EQ(m.basis_geg_afgaand.kW, n);
    EXPECT_EQ(m.zlk_afgaand.lengte, n);
    EXPECT_EQ(m.zlk_afgaand_r2.lengte, 1000 + n);
    EXPECT_EQ(m.schakeling_afgaand.zekering, n);
    EXPECT_EQ(m.schakeling_afgaand_r2.zekering, 1000 + n);
    EXPECT_EQ(m.schakeling_voorbev.zekering, 2000 + n);
    EXPECT_EQ(m.schakeling_voorbev_r2.zekering, 3000 + n);
}

TEST_F(UndoTest, FortyChangesKeepTwentyNineSteps)
{
    change_u1(m(), 0);
    init_onthoud_parameters(m(), UndoWindow::u1);
    EXPECT_EQ(m().undo_u1_aantal, 1);
    for (int n = 1; n <= 40; ++n) {
        change_u1(m(), n);
        onthoud_parameters(m(), UndoWindow::u1);
    }
    EXPECT_EQ(m().undo_u1_aantal, 29);

    for (int i = 1; i <= 28; ++i)
        ASSERT_TRUE(naar_undo_parameters(m(), UndoWindow::u1)) << i;
    expect_u1_state(m(), 12);
    EXPECT_EQ(m().undo_u1_aantal, 1);

    EXPECT_FALSE(naar_undo_parameters(m(), UndoWindow::u1));
    expect_u1_state(m(), 12);
    EXPECT_EQ(m().undo_u1_aantal, 1);
}

TEST_F(UndoTest, UndoStepsBackOneChangeAtATime)
{
    change_u1(m(), 1);
    init_onthoud_parameters(m(), UndoWindow::u1);
    EXPECT_FALSE(naar_undo_parameters(m(), UndoWindow::u1));  // nothing to undo yet
    change_u1(m(), 2);
    onthoud_parameters(m(), UndoWindow::u1);
    change_u1(m(), 3);
    onthoud_parameters(m(), UndoWindow::u1);
    ASSERT_TRUE(naar_undo_parameters(m(), UndoWindow::u1));
    expect_u1_state(m(), 2);
    ASSERT_TRUE(naar_undo_parameters(m(), UndoWindow::u1));
    expect_u1_state(m(), 1);
    EXPECT_FALSE(naar_undo_parameters(m(), UndoWindow::u1));
}

TEST_F(UndoTest, WindowsKeepSeparateHistories)
{
    m().basis_geg_trafo.kW = 100;
    init_onthoud_parameters(m(), UndoWindow::trafo);
    m().basis_geg_generator[3].kW = 50;
    init_onthoud_parameters(m(), UndoWindow::generator, 3);
    m().basis_geg_trafo.kW = 200;
    onthoud_parameters(m(), UndoWindow::trafo);
    m().basis_geg_generator[3].kW = 60;
    onthoud_parameters(m(), UndoWindow::generator, 3);

    ASSERT_TRUE(naar_undo_parameters(m(), UndoWindow::trafo));
    EXPECT_EQ(m().basis_geg_trafo.kW, 100);
    EXPECT_EQ(m().basis_geg_generator[3].kW, 60);
    EXPECT_EQ(m().undo_generator_aantal, 2);
    ASSERT_TRUE(naar_undo_parameters(m(), UndoWindow::generator, 3));
    EXPECT_EQ(m().basis_geg_generator[3].kW, 50);
}

TEST_F(UndoTest, ParameterFormEditsAWorkingCopy)
{
    m().basis_geg_generator[2].kW = 80;
    m().schakeling_generator_r2[2].zekering = 63;
    init_onthoud_parameters(m(), UndoWindow::generator, 2);
    const FormPlace generator2{Place::generator, 2, true, UndoWindow::generator};

    open_parameter_form(m(), UndoWindow::u31, generator2);
    EXPECT_EQ(m().basis_geg_u31.kW, 80);
    EXPECT_EQ(m().schakeling_u31_r2.zekering, 63);
    EXPECT_EQ(m().undo_u31_aantal, 1);
    m().basis_geg_u31.kW = 90;
    onthoud_parameters(m(), UndoWindow::u31);
    EXPECT_EQ(m().basis_geg_generator[2].kW, 80);  // the place itself is untouched while editing

    close_parameter_form(m(), UndoWindow::u31, generator2);
    EXPECT_EQ(m().basis_geg_generator[2].kW, 90);
    EXPECT_EQ(m().undo_generator_aantal, 2);
    ASSERT_TRUE(naar_undo_parameters(m(), UndoWindow::generator, 2));
    EXPECT_EQ(m().basis_geg_generator[2].kW, 80);

    // Cancel: the form is opened and edited, but never closed.
    open_parameter_form(m(), UndoWindow::u31, generator2);
    m().basis_geg_u31.kW = 999;
    EXPECT_EQ(m().basis_geg_generator[2].kW, 80);
}

TEST_F(UndoTest, PvFormCarriesTheSeriesDeviceHistoryAlong)
{
    m().schakeling_pvarray1.zekering = 16;
    m().schakeling_pvarray1_r2.zekering = 10;
    init_onthoud_parameters(m(), UndoWindow::pvarray1);
    const FormPlace pv1{Place::pvarray1, 0, true, UndoWindow::pvarray1};

    open_parameter_form(m(), UndoWindow::u81, pv1);
    EXPECT_EQ(m().schakeling_u81.zekering, 16);
    m().schakeling_u81.zekering = 20;
    onthoud_parameters(m(), UndoWindow::u81);
    close_parameter_form(m(), UndoWindow::u81, pv1);

    EXPECT_EQ(m().schakeling_pvarray1.zekering, 20);
    EXPECT_EQ(m().schakeling_pvarray1_r2.zekering, 10);  // the form has no series device
    ASSERT_TRUE(naar_undo_parameters(m(), UndoWindow::pvarray1));
    EXPECT_EQ(m().schakeling_pvarray1.zekering, 16);
    EXPECT_EQ(m().schakeling_pvarray1_r2.zekering, 10);
}

TEST_F(UndoTest, ParameterSetsHaveNoHistoryOfTheirOwn)
{
    m().basis_geg_paramset[12].kW = 7.5;
    init_onthoud_parameters(m(), UndoWindow::u51);
    m().undo_u51_aantal = 4;
    const FormPlace set12{Place::paramset, 12};
    open_parameter_form(m(), UndoWindow::u51, set12);
    EXPECT_EQ(m().basis_geg_u51.kW, 7.5);
    EXPECT_EQ(m().undo_u51_aantal, 1);
    m().basis_geg_u51.kW = 11;
    close_parameter_form(m(), UndoWindow::u51, set12);
    EXPECT_EQ(m().basis_geg_paramset[12].kW, 11);
    EXPECT_EQ(m().basis_geg_paramset[11].kW, 0);
}

// The parameter-set editor copies whole records, from a set written before and from one that
// never was, and back into a set that never was; the sets around stay as they were.
TEST_F(UndoTest, ParameterSetFormCopiesWholeRecords)
{
    // The sets as a New leaves them: every set shares the definition's records.
    fill_place(place_records(m(), Place::u51_default), 100);
    m().basis_geg_paramset.fill(m().basis_geg_u51_default);
    m().zlk_paramset.fill(m().zlk_u51_default);
    m().zlk_paramset_r2.fill(m().zlk_u51_r2_default);
    m().schakeling_paramset.fill(m().schakeling_u51_default);
    m().schakeling_paramset_r2.fill(m().schakeling_u51_default);
    const DataModel& read = m();
    const lijst2 shared = read.zlk_paramset[1];

    fill_place(place_records(m(), Place::paramset, 12), 50000);
    const PlaceRecords form = place_records(m(), Place::u51);
    const FormPlace set12{Place::paramset, 12}, set13{Place::paramset, 13}, set14{Place::paramset, 14};
    open_parameter_form(m(), UndoWindow::u51, set12);
    EXPECT_EQ(place_differences(form, place_records(m(), Place::paramset, 12)), QStringList());

    open_parameter_form(m(), UndoWindow::u51, set13);
    EXPECT_EQ(differences(*form.zlk, shared), QStringList());
    fill_place(form, 90000);
    close_parameter_form(m(), UndoWindow::u51, set14);
    EXPECT_EQ(place_differences(form, place_records(m(), Place::paramset, 14)), QStringList());
    EXPECT_EQ(differences(read.zlk_paramset[15], shared), QStringList());
    EXPECT_EQ(differences(read.zlk_paramset[13], shared), QStringList());
    EXPECT_FALSE(read.zlk_paramset.is_written(15));
}

// A step back brings every field of the remembered records back, nested records too.
TEST_F(UndoTest, UndoBringsBackWholeRecords)
{
    const PlaceRecords single = place_records(m(), Place::afgaand);
    fill_place(single, 10);
    int seed = 20000;
    fill_every_field(describe<lijst5>(), &m().schakeling_voorbev, seed);
    const lijst1 base = m().basis_geg_afgaand;
    const lijst2 zuded = m().zlk_afgaand, route2 = m().zlk_afgaand_r2;
    const lijst5 device = m().schakeling_afgaand, upstream = m().schakeling_voorbev;
    init_onthoud_parameters(m(), UndoWindow::u1);
    fill_place(single, 70000);
    m().schakeling_voorbev.zekering = 1;
    onthoud_parameters(m(), UndoWindow::u1);
    ASSERT_TRUE(naar_undo_parameters(m(), UndoWindow::u1));
    EXPECT_EQ(differences(m().basis_geg_afgaand, base), QStringList());
    EXPECT_EQ(differences(m().zlk_afgaand, zuded), QStringList());
    EXPECT_EQ(differences(m().zlk_afgaand_r2, route2), QStringList());
    EXPECT_EQ(differences(m().schakeling_afgaand, device), QStringList());
    EXPECT_EQ(differences(m().schakeling_voorbev, upstream), QStringList());
}

TEST_F(UndoTest, SetPriorTwiceRestoresTheChoice)
{
    m().zlk_afgaand.velmotype_serienr = 100;
    m().zlk_afgaand_r2.legwijze = 6;
    onthoud_vorige_zlk(m());
    m().zlk_afgaand.velmotype_serienr = 200;
    m().zlk_afgaand_r2.legwijze = 5;

    wissel_met_vorige_zlk(m());
    EXPECT_EQ(m().zlk_afgaand.velmotype_serienr, 100);
    EXPECT_EQ(m().zlk_afgaand_r2.legwijze, 6);  // the laying of route 2 comes back too
    wissel_met_vorige_zlk(m());
    EXPECT_EQ(m().zlk_afgaand.velmotype_serienr, 200);
    EXPECT_EQ(m().zlk_afgaand_r2.legwijze, 5);

    m().schakeling_voorbev.veiligheidtype_serienr = 7;
    onthoud_vorige_schakeling(m(), PriorDevice::voorbev);
    m().schakeling_voorbev.veiligheidtype_serienr = 8;
    wissel_met_vorige_schakeling(m(), PriorDevice::voorbev);
    EXPECT_EQ(m().schakeling_voorbev.veiligheidtype_serienr, 7);
    EXPECT_EQ(m().schakeling_voorbev_vorig.veiligheidtype_serienr, 8);
    EXPECT_EQ(m().schakeling_afgaand_vorig.veiligheidtype_serienr, 0);
}

TEST_F(UndoTest, ResetEmptiesEveryHistory)
{
    for (UndoWindow w : {UndoWindow::u1, UndoWindow::u31, UndoWindow::ms, UndoWindow::trafo, UndoWindow::generator,
                         UndoWindow::gensub, UndoWindow::u51, UndoWindow::supply, UndoWindow::u81,
                         UndoWindow::pvarray1, UndoWindow::pvarray2})
        onthoud_parameters(m(), w);
    m().undo_u41_aantal = 3;
    reset_onthoud_parameters(m());
    // The generator substation's window starts its own history.
    for (const int counter : {m().undo_u1_aantal, m().undo_u31_aantal, m().undo_ms_aantal, m().undo_trafo_aantal,
                              m().undo_generator_aantal, m().undo_u41_aantal,
                              m().undo_u51_aantal, m().undo_supply_aantal, m().undo_u81_aantal,
                              m().undo_pvarray1_aantal, m().undo_pvarray2_aantal})
        EXPECT_EQ(counter, 0);
    EXPECT_FALSE(naar_undo_parameters(m(), UndoWindow::u1));
}

}  // namespace
}  // namespace velmo::model

namespace velmo::model {
namespace {

TEST_F(UndoTest, PlaceCodesOfTheWindows)
{
    // Single zuded: undo, then a new change replaces the undone state.
    change_u1(m(), 1);
    init_onthoud_parameters(m(), 1);
    change_u1(m(), 2);
    onthoud_parameters(m(), 1);
    ASSERT_TRUE(naar_undo_parameters(m(), 1));
    expect_u1_state(m(), 1);
    EXPECT_EQ(m().undo_u1_aantal, 1);
    change_u1(m(), 3);
    onthoud_parameters(m(), 1);
    ASSERT_TRUE(naar_undo_parameters(m(), 1));
    expect_u1_state(m(), 1);
    EXPECT_FALSE(naar_undo_parameters(m(), 1));

    // The transformer form restores the device in series with each earlier state.
    m().schakeling_u31_r2.zekering = 63;
    init_onthoud_parameters(m(), 31);
    m().schakeling_u31_r2.zekering = 80;
    onthoud_parameters(m(), 31);
    ASSERT_TRUE(naar_undo_parameters(m(), 31));
    EXPECT_EQ(m().schakeling_u31_r2.zekering, 63);

    // Code 33 keeps no stack here: remembering changes nothing, initialising clears its counter.
    m().undo_trafo_aantal = 5;
    m().basis_geg_trafo.kW = 400;
    onthoud_parameters(m(), 33);
    EXPECT_FALSE(naar_undo_parameters(m(), 33));
    EXPECT_EQ(m().undo_trafo_aantal, 5);
    init_onthoud_parameters(m(), 33);
    EXPECT_EQ(m().undo_trafo_aantal, 0);
    EXPECT_EQ(m().basis_geg_trafo.kW, 400);

    m().undo_gensub_aantal = 3;
    reset_onthoud_parameters(m());
    EXPECT_EQ(m().undo_u1_aantal, 0);
    EXPECT_EQ(m().undo_u31_aantal, 0);
    EXPECT_EQ(m().undo_gensub_aantal, 3);
    EXPECT_FALSE(naar_undo_parameters(m(), 1));
}

}  // namespace
}  // namespace velmo::model
