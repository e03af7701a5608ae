/*
 * Turns counts of finished start-up steps into a bar that glides to its new place, and announces
 * the end of the start-up. Each new target replaces the running tween, which moves progress_
 * through setProgress(); initComplete() does not wait for it.
 */
#include "screens/shell/CustomPreloader.h"

#include "core/AppHost.h"
#include "platform/Observable.h"
#include "skins/effects/Tweens.h"

#include <QVariantMap>

#include <cmath>

CustomPreloader::CustomPreloader(Hub& hub, QObject* parent)
    : QObject(parent)
    , hub_(hub)
{ }

QString CustomPreloader::text() const { return QString::number(std::lround(progress_ * 100)) + u'%'; }

void CustomPreloader::downloadProgress() { show(); }

void CustomPreloader::initProgress(int done, int expected)
{
    show();
    // 3 of 4 steps give 0.75; 5 of 4, or an expected count of 0, give a full bar without dividing.
    const double target = done > expected || expected <= 0 ? 1.0 : double(done) / expected;
    if (target == progress_)
        return;
    Tweens& tweens = Tweens::getInstance();
    tweens.kill(this);
    tweens.add(this, {.duration = barTime, .start = [this, target] {
                          const double from = progress_;
                          return [this, from, target](
                                     double eased) { setProgress(from + (target - from) * eased); };
                      }});
}

void CustomPreloader::initComplete()
{
    // GroupMain::auth() puts the login off until this flag is in the bag, so it is set before
    // completed() is emitted.
    hub_.app().parameters().insert(QStringLiteral("preloaderDone"), true);
    assign(done_, true, this, &CustomPreloader::preloaderDoneChanged);
    emit completed();
}

void CustomPreloader::show()
{
    if (showing_)
        return;
    const double width = hub_.platform().device().screenSize().width();
    // A screen 1920 pixels wide gives 1.5.
    scale_ = width > 0 ? width / pictureWidth : 1;
    showing_ = true;
    emit showingChanged();
    // The bar is drawn at once, at where it stands.
    emit progressChanged();
}

void CustomPreloader::setProgress(double progress)
{
    assign(progress_, progress, this, &CustomPreloader::progressChanged);
}
