#pragma once
// The result colours of a trunk window, applied again on each activation only where the settings
// changed them since: the pass over every control of the window's thousand finds nothing to do
// otherwise.
class QWidget;

namespace velmo::trunk {

class ResultaatKleuren {
public:
    // The settings' result colours on `venster`'s result fields, unless these are the ones it
    // applied last.
    void toepassen(QWidget &venster);

private:
    bool toegepast_ = false;
    int kleur_ = 0;
    int tekstkleur_ = 0;
};

} // namespace velmo::trunk
