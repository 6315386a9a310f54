// The field table of the zuded data dialog's box positions.
#include "dialogs/zuded_data.h"

#include "model/field_table.h"

namespace velmo::model {

template <>
const RecordDescriptor &describe<dialogs::ZudedDataChoices>()
{
    using C = dialogs::ZudedDataChoices;
    static const FieldDescriptor fields[] = {
        field<&C::afscherming>("afscherming"),
        field<&C::aarde>("aarde"),
        field<&C::nul>("nul"),
        field<&C::een_aderig>("een_aderig"),
        field<&C::flexibel>("flexibel"),
        field<&C::gearmeerd>("gearmeerd"),
        field<&C::is_fb>("is_fb"),
        field<&C::vertind>("vertind"),
        field<&C::isolatie_extra>("isolatie_extra"),
        field<&C::afgeschermd_doorsnede>("afgeschermd_doorsnede"),
        field<&C::afgeschermd_materiaal>("afgeschermd_materiaal"),
        field<&C::aarde_doorsnede>("aarde_doorsnede"),
        field<&C::nul_doorsnede>("nul_doorsnede"),
    };
    static const RecordDescriptor descriptor{"ZudedDataChoices", sizeof(C), fields};
    return descriptor;
}

} // namespace velmo::model
