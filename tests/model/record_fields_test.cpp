#include "model/lijst1.h"
#include "model/lijst2.h"
#include "model/lijst5.h"
#include "model/module_records.h"
#include "model/record_fields.h"
#include "model/tool_records.h"
#include "model/trunk_records.h"

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include <memory>

namespace velmo::model {
namespace {

struct InitialValue {
    QString where;
    QString expected;
    QString actual;
};

// The value of one element of a record as a new project leaves it.
template <class R>
InitialValue initial(const char* name, int flat, const char* expected)
{
    auto record = std::make_unique<R>();
    if constexpr (requires { reset_new_project(*record); })
        reset_new_project(*record);
    const RecordDescriptor& descriptor = describe<R>();
    const FieldDescriptor* field = find_field(descriptor, QString::fromLatin1(name));
    const QString where = QStringLiteral("%1.%2[%3]").arg(QLatin1StringView(descriptor.name), QLatin1StringView(name)).arg(flat);
    if (!field)
        return {where, QString::fromUtf8(expected), QStringLiteral("<no such field>")};
    return {where, QString::fromUtf8(expected), element_text(*field, record.get(), flat)};
}

TEST(RecordFields, NewProjectGivesTheFixedInitialValues)
{
    const InitialValue cases[] = {
        initial<lijst1>("kortsluitstroom_max", 0, "0"),
        initial<lijst1>("aantal_motoren_achter_de_fo", 0, "1"),
        initial<lijst1>("aantal_trafos_achter_de_trafo", 0, "1"),
        initial<lijst1>("doetnietmeeinselectiviteitnaarboven", 0, "FALSE"),
        initial<lijst1>("tag_nr", 0, ""),
        initial<lijst78>("eerste_keer", 0, "TRUE"),
        initial<lijst78>("PV_geg_afdrukken", 0, "FALSE"),
        initial<lijst105>("stroom_nom", 0, "0"),
        initial<lijst2>("max_afstand", 0, "-1"),
        initial<lijst2>("een_aderig_afgschermd_isx3gedaan", 0, "0"),
        initial<lijst2>("isboegschroef_tijd", 0, "0"),
        initial<lijst2>("correctieRth_bij_lagetemp", 0, "FALSE"),
        initial<lijst2>("grond_intermittend_array", 23, "0"),
        initial<lijst270>("mantelkleur", 0, "0"),
        initial<lijst202>("s_keuze", 0, ""),
        initial<lijst205>("materiaalarmering", 0, "-"),
        initial<lijst205>("leveradres", 0, "-"),
        initial<lijst205>("brandduur", 0, "60"),
        initial<lijst205>("kleurmantel", 6, ""),
        initial<lijst210>("printen", 0, "FALSE"),
        initial<lijst220>("afdrukken", 0, "FALSE"),
        initial<lijst230>("printen", 0, "FALSE"),
        initial<lijst240>("belasting", 22, "0"),
        initial<lijst280>("afdrukken", 0, "FALSE"),
        initial<lijst290>("is_supergeleidend", 0, "FALSE"),
        initial<lijst510>("overzet", 0, "1"),
        initial<lijst510>("bevlgng_is_prim_op_stepup", 0, "TRUE"),
        initial<lijst510>("type_stepuptrafo", 0, "2"),
        initial<lijst512>("soort", 0, "0"),
        initial<lijst514>("naam", 0, ""),
        initial<lijst516>("fo_uitgangsharmonischen_metfilter", 0, "0"),
        initial<lijst517>("ss_aanloopstroom", 0, "0"),
        initial<lijst5>("veiligheid_is_achtergezam_geen_veiligheid", 0, "FALSE"),
        initial<lijst5>("fuse_plus_automatisch_verhoogd", 0, "FALSE"),
        initial<lijst5>("fuse_parallel_ivm_met_fuse_out_of_range", 0, "1"),
        initial<lijst41>("sub_circuit", 54, "51"),         // branch 55
        initial<lijst41>("sub_circuit", 55, "0"),          // branch 56 is not a branch row
        initial<lijst41>("sub_cos_ingestelde_waarde", 0, "0.87"),
        initial<lijst41>("grootsteplus1", 0, "TRUE"),
        initial<lijst41>("sub_lengte", 55, "1"),           // [56]
        initial<lijst41>("main_lengte", 55, "0"),          // [56]
        initial<lijst21>("grootsteplus1", 0, "FALSE"),     // a DC trunk is never reset
        initial<lijst31>("dU_trafovelmo_plus_extra_velmos_plus_ups", 0, "0"),
        initial<lijst31>("trafograph_trafo_weergeven", 0, "TRUE"),
        initial<lijst31>("trafograph_generator3_weergeven", 0, "FALSE"),
        initial<lijst31>("afgaandgraph_voorbev_weergeven", 0, "TRUE"),
        initial<lijst55>("coden_2delaag", 150, ""),
        initial<lijst52>("mccpaneelhoogte", 0, "0"),
        initial<lijst17>("gap", 3, "0"),
        initial<lijst8>("du_over_velmo", 0, "0"),
        initial<lijst16>("h", 11, "0"),
        initial<lijst_kortsluitstroom>("tijd", 1000, "0"),
        initial<lijst61>("aantal_contactor16w", 0, "0"),
        initial<lijst62>("maxtemp", 0, "0"),
        initial<lijst75>("lengte", 0, "0"),
        initial<lijst71>("statische_opvoerhoogte", 0, "1"),
        initial<lijst71>("sluittijd", 0, "10000"),
        initial<lijst71>("pomprendement", 0, "75"),
        initial<lijst71>("produkttemperatuur", 0, "20"),
        initial<lijst71>("produkt_soort", 0, "1"),
        initial<lijst72>("motor_schakeling", 0, "10"),
        initial<lijst72>("kw_nom", 0, "1"),
        initial<lijst72>("IE", 0, "3"),
        initial<lijst72>("velmo_V_loss", 0, "3"),
        initial<lijst72>("tandwielkast_rendement", 0, "98"),
        initial<lijst72>("werktuig_rendement", 0, "100"),
        initial<lijst72>("rpm_nom", 0, "1500"),
        initial<lijst72>("rpm_real", 0, "1450"),
        initial<lijst73>("flow", 0, "100"),
        initial<lijst73>("diameter", 0, "100"),
        initial<lijst74>("lijn_ipv_punt", 0, "FALSE"),
        initial<lijst76>("omschrijving", 0, ""),
        initial<lijst77>("zon_met_accu", 0, "FALSE"),
        initial<lijst81>("component81", 0, ""),
        initial<lijst110>("omschrijving", 0, "noname"),
        initial<lijst110>("print_toelichting2", 0, "FALSE"),
        initial<lijst800>("lengte", 71, "0"),
    };
    for (const InitialValue& c : cases)
        EXPECT_EQ(c.actual, c.expected) << c.where.toStdString();
}

TEST(RecordFields, TablesCoverTheRecordsExactly)
{
    EXPECT_EQ(describe<lijst1>().fields.size(), 95u);
    EXPECT_EQ(describe<lijst2>().fields.size(), 179u);
    EXPECT_EQ(describe<lijst5>().fields.size(), 94u);
    EXPECT_EQ(describe<lijst41>().fields.size(), 55u);
    EXPECT_EQ(describe<lijst21>().fields.size(), 49u);

    // Every element of every field lies inside its record, and no two fields overlap.
    for (auto describe_record : all_record_descriptors) {
        const RecordDescriptor& record = describe_record();
        std::vector<char> storage(record.size);
        char* base = storage.data();
        std::size_t previous_end = 0;
        for (const FieldDescriptor& field : record.fields) {
            const auto begin = static_cast<std::size_t>(static_cast<char*>(field.first_element(base)) - base);
            const std::size_t end = begin + field.element_size * field.element_count();
            EXPECT_GE(begin, previous_end) << record.name << "." << field.name;
            EXPECT_LE(end, record.size) << record.name << "." << field.name;
            previous_end = end;
        }
    }
}

TEST(RecordFields, ArrayFieldsKeepTheirBounds)
{
    const FieldDescriptor* belasting = find_field(describe<lijst240>(), u"belasting");
    ASSERT_NE(belasting, nullptr);
    EXPECT_EQ(belasting->low[0], 1);
    EXPECT_EQ(belasting->count[0], 23);
    const FieldDescriptor* kleur = find_field(describe<lijst205>(), u"kleur3fasen");
    ASSERT_NE(kleur, nullptr);
    EXPECT_EQ(kleur->type, FieldType::Text);
    EXPECT_EQ(kleur->low[0], 0);
    EXPECT_EQ(kleur->count[0], 7);
    const FieldDescriptor* routes = find_field(describe<lijst41>(), u"main_doorsnedenr");
    ASSERT_NE(routes, nullptr);
    EXPECT_EQ(routes->dimensions(), 2);
    EXPECT_EQ(routes->count[0] * routes->count[1], 120);
    const FieldDescriptor* extra = find_field(describe<lijst5>(), u"extravelmo");
    ASSERT_NE(extra, nullptr);
    EXPECT_EQ(extra->type, FieldType::Record);
    EXPECT_STREQ(extra->nested().name, "lijst514");
    EXPECT_EQ(extra->low[0], 1);
    EXPECT_EQ(extra->count[0], 3);
}

TEST(RecordFields, DiffNamesEveryChangedElement)
{
    auto a = std::make_unique<lijst2>();
    auto b = std::make_unique<lijst2>();
    EXPECT_TRUE(differing_fields(describe<lijst2>(), a.get(), b.get()).isEmpty());
    b->wizard_naast_elkaar.belasting[3] = 5;
    b->aanvraagformulier.kleur3fasen[2] = QStringLiteral("zwart");
    b->lengte = 12.5;
    EXPECT_EQ(differing_fields(describe<lijst2>(), a.get(), b.get()),
              QStringList({QStringLiteral("lengte"), QStringLiteral("aanvraagformulier.kleur3fasen[2]"),
                           QStringLiteral("wizard_naast_elkaar.belasting[3]")}));

    auto t = std::make_unique<lijst41>();
    auto u = std::make_unique<lijst41>();
    u->main_parallel[2][7] = 3;
    EXPECT_EQ(differing_fields(describe<lijst41>(), t.get(), u.get()), QStringList{QStringLiteral("main_parallel[2][7]")});
}

}  // namespace
}  // namespace velmo::model
