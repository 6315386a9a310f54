#include "sizing/rating_choice.h"

#include "model/lijst5.h"
#include "model/veiligheid_range.h"

namespace velmo::sizing {

void zekering_op_rang(int module, int context, const QString &text, int &position, const model::lijst1 &base,
                      model::lijst2 &zuded, model::lijst5 &device, int error_number, bool &stop)
{
    device.zekering = model::haal_zekering_uit_range(position, device);
    doe_fusesoort1_ophogen_indien_geselecteerd_niet_bestaat({module, context, text}, position, 0.001, base, zuded,
                                                            device, error_number, stop);
}

}  // namespace velmo::sizing
