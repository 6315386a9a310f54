#include "model/definition_globals.h"

#include "model/field_table.h"
#include "model/program_state.h"
#include "model/type_tables.h"
#include "model/veiligheidtype.h"
#include "model/veiligheidtypen.h"
#include "model/velmotype.h"
#include "model/velmotypen.h"
#include "platform/state_reset.h"
#include "services/language.h"
#include "services/unit_conversion.h"

namespace velmo::model {

UserZudedType::UserZudedType() = default;
UserZudedType::UserZudedType(const UserZudedType&) = default;
UserZudedType::UserZudedType(UserZudedType&&) noexcept = default;
UserZudedType& UserZudedType::operator=(const UserZudedType&) = default;
UserZudedType& UserZudedType::operator=(UserZudedType&&) noexcept = default;
UserZudedType::~UserZudedType() = default;

DefinitionGlobals::DefinitionGlobals() = default;
DefinitionGlobals::DefinitionGlobals(const DefinitionGlobals&) = default;
DefinitionGlobals::DefinitionGlobals(DefinitionGlobals&&) noexcept = default;
DefinitionGlobals& DefinitionGlobals::operator=(const DefinitionGlobals&) = default;
DefinitionGlobals& DefinitionGlobals::operator=(DefinitionGlobals&&) noexcept = default;
DefinitionGlobals::~DefinitionGlobals() = default;

template <>
const RecordDescriptor& describe<UserProtectionType>()
{
    static const FieldDescriptor fields[] = {
        field<&UserProtectionType::omschr>("omschr"),
        field<&UserProtectionType::user_punt_stroom>("user_punt_stroom"),
        field<&UserProtectionType::user_punt_tijd>("user_punt_tijd"),
        field<&UserProtectionType::user_soort>("user_soort"),
    };
    static const RecordDescriptor descriptor{"UserProtectionType", sizeof(UserProtectionType), fields};
    return descriptor;
}

template <>
const RecordDescriptor& describe<UserZudedType>()
{
#define F(name) field<&UserZudedType::name>(#name)
    static const FieldDescriptor fields[] = {
        F(omschr), F(kern_materiaal), F(kern_doorsnede), F(doorsneden_max), F(isolatie_materiaal),
        F(isolatie_extra), F(bron_warmtegeleidingscoefficient), F(warmtegeleidingscoefficient),
        F(warmtegeleiding_relatievedikte), F(aarde_aanwezig), F(aarde_materiaal), F(aarde_doorsnede),
        F(nul_aanwezig), F(nul_materiaal), F(nul_doorsnede), F(enkeladerig), F(afscherming_aanwezig),
        F(afscherming_materiaal), F(afscherming_doorsnede), F(armering_aanwezig), F(armering_materiaal),
        F(armering_doorsnede), F(mantelmateriaal), F(functiebehoud), F(velmomaxbedrijfstemp), F(tan_d),
        F(buitendiameter), F(gewicht), F(prijs),
    };
#undef F
    static const RecordDescriptor descriptor{"UserZudedType", sizeof(UserZudedType), fields};
    return descriptor;
}

template <>
const RecordDescriptor& describe<DefinitionGlobals>()
{
#define VELMO_GLOBAL_FIELD(type, name, initial) field<&DefinitionGlobals::name>(#name),
    static const FieldDescriptor fields[] = {
        VELMO_DEFINITION_GLOBALS(VELMO_GLOBAL_FIELD)
        field<&DefinitionGlobals::user_veiligheidtypen>("user_veiligheidtypen"),
        field<&DefinitionGlobals::user_velmotypen>("user_velmotypen"),
    };
#undef VELMO_GLOBAL_FIELD
    static const RecordDescriptor descriptor{"DefinitionGlobals", sizeof(DefinitionGlobals), fields};
    return descriptor;
}

namespace {

void publish_user_zuded_type(const UserZudedType& user, velmotype& row)
{
    row.omschr.fill({});
    for (int language = 0; language <= 5; ++language)
        row.omschr[language] = user.omschr[language];
    row.isnietuser = 0;
    row.toepassing = 0;
    row.kern_materiaal = user.kern_materiaal;
    for (int i = 1; i <= user.doorsneden_max && i <= 31; ++i)
        row.kern_doorsnede[i] = user.kern_doorsnede[i];
    row.doorsneden_max = user.doorsneden_max;
    row.isolatie_materiaal = user.isolatie_materiaal;
    row.isolatie_extra = user.isolatie_extra;
    row.bron_warmtegeleidingscoefficient = user.bron_warmtegeleidingscoefficient;
    row.warmtegeleidingscoefficient = user.warmtegeleidingscoefficient;
    row.warmtegeleiding_relatievedikte = user.warmtegeleiding_relatievedikte;
    row.aarde_aanwezig = user.aarde_aanwezig;
    row.aarde_materiaal = user.aarde_materiaal;
    row.aarde_doorsnede = user.aarde_doorsnede;
    row.nul_aanwezig = user.nul_aanwezig;
    row.nul_materiaal = user.nul_materiaal;
    row.nul_doorsnede = user.nul_doorsnede;
    row.enkeladerig = user.enkeladerig;
    row.afscherming_aanwezig = user.afscherming_aanwezig;
    row.afscherming_materiaal = user.afscherming_materiaal;
    row.afscherming_doorsnede = user.afscherming_doorsnede;
    row.armering_aanwezig = user.armering_aanwezig;
    row.armering_materiaal = user.armering_materiaal;
    row.armering_doorsnede = user.armering_doorsnede;
    row.mantelmateriaal = user.mantelmateriaal;
    row.functiebehoud = user.functiebehoud;
    row.velmomaxbedrijfstemp = user.velmomaxbedrijfstemp;
    row.tan_d = user.tan_d;
    row.buitendiameter = user.buitendiameter;
    row.gewicht = user.gewicht;
    row.prijs = user.prijs;
}

}  // namespace

const DefinitionGlobals& definition_globals()
{
    return program_state();
}

void publish_definition_globals(const DefinitionGlobals& values)
{
    static_cast<DefinitionGlobals&>(program_state()) = values;
}

void apply_user_types(const DefinitionGlobals& values, TypeTables& tables)
{
    for (int q = 1; q <= user_type_count; ++q) {
        publish_user_zuded_type(values.user_velmotypen[q], (*tables.velmotypen)[q]);
        const UserProtectionType& user = values.user_veiligheidtypen[q];
        for (int language = 0; language <= 5; ++language)
            (*tables.veiligheidtypen)[q].omschr[language] = user.omschr[language];
        tables.veiligheidtypen_user->user_punt_stroom[q] = user.user_punt_stroom;
        tables.veiligheidtypen_user->user_punt_tijd[q] = user.user_punt_tijd;
        tables.veiligheidtypen_user->user_soort[q] = user.user_soort;
    }
}

}  // namespace velmo::model
