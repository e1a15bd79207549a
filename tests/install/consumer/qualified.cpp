// The headers named with their folder, as <QtWidgets/QWidget> is.
#include <orvelindicator/OrvelDesignableIndicator.h>
#include <orvelindicator/OrvelLiquidIndicator.h>

QByteArray shownText(const TOrvelLiquidIndicator &indicator)
{
    return indicator.indicatorstring();
}
