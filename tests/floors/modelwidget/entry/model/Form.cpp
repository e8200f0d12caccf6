// An entry model that includes a widget header: the models are built without Qt Gui and Qt Widgets.
#include <QLineEdit>
