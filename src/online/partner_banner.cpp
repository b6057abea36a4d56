#include "online/partner_banner.h"

#include "online/desktop_services.h"
#include "online/link_click.h"
#include "online/picture.h"
#include "online/web_addresses.h"

#include <QLabel>

namespace {

constexpr int kBannerHeight = 60;
// Drawn at the vehicle window's first width; in a wider window the band of the
// picture goes on to the right and the picture keeps its proportions.
constexpr int kPictureWidth = 430;
const QString kBandStyle = QStringLiteral(
    "QLabel { border-top: 2px solid #6f9cc9; background: qlineargradient(x1: 0, y1: 0, x2: 0, "
    "y2: 1, stop: 0 #2f5d8c, stop: 1 #15314f); }");

} // namespace

void setUpPartnerBanner(QLabel& banner, Prompts& prompts)
{
    banner.setFixedHeight(kBannerHeight);
    banner.setScaledContents(false);
    banner.setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    banner.setStyleSheet(kBandStyle);
    banner.setPixmap(renderPicture(QStringLiteral(":/pictures/partner_banner.svg"),
                                   QSize(kPictureWidth, kBannerHeight)));
    LinkClick::attach(&banner, [&prompts] { openWebPage(prompts, partnerPageAddress()); });
}
