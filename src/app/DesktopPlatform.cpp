/*
 * Builds the desktop services in member order, so push_ receives a constructed clock and folder;
 * null audio becomes a NullAudio.
 */
#include "app/DesktopPlatform.h"

DesktopPlatform::DesktopPlatform(
    QString dataDir, QSize screen, const QList<QSslCertificate>& extraTrusted, std::unique_ptr<Audio> audio)
    : dataDir_(std::move(dataDir))
    , http_(extraTrusted)
    , device_(screen)
    , audio_(audio ? std::move(audio) : std::make_unique<NullAudio>())
    , push_(clock_, dataDir_)
{ }

DesktopPlatform::~DesktopPlatform() = default;
