#include "VideoPlayerSupport.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QOpenGLContext>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QSurfaceFormat>

// Qt's application-wide share context, which Qt Quick shares its OpenGL context with when
// Qt::AA_ShareOpenGLContexts is set. Exported by Qt GUI for the web engine and declared in a
// header Qt does not install; the web engine's own set-up does the same on its start.
Q_GUI_EXPORT QOpenGLContext* qt_gl_global_share_context();
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext* context);

namespace egd::VideoPlayerSupport {

namespace {
QOpenGLContext* shareContext = nullptr;

void deleteShareContext() {
    if (qt_gl_global_share_context() == shareContext)
        qt_gl_set_global_share_context(nullptr);
    delete shareContext;
    shareContext = nullptr;
}
} // namespace

void prepareBeforeApplication() {
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
}

void prepareAfterApplication() {
    // Only for a window drawn with OpenGL: with the software scene graph (chosen where OpenGL
    // would be Mesa's software rasterizer) the web engine draws in software too and no context
    // is made at all.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()) || qt_gl_global_share_context() ||
        QQuickWindow::graphicsApi() != QSGRendererInterface::OpenGL)
        return;
    auto* context = new QOpenGLContext;
    context->setFormat(QSurfaceFormat::defaultFormat());
    // Headless platforms have no OpenGL; the web engine then draws in software.
    if (!context->create()) {
        delete context;
        return;
    }
    shareContext = context;
    qt_gl_set_global_share_context(context);
    qAddPostRoutine(deleteShareContext);
}

} // namespace egd::VideoPlayerSupport
