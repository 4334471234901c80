/*
 * Makes the app's QML types known under one module name and prepares each engine it is given. Type
 * registration acts on the whole process, so a static flag runs it only on the first call, however
 * many engines call in. The singletons' ownership and the two image providers are set on every
 * call. Each provider is looked up before it is added, so a second call on the same engine adds
 * nothing twice.
 */
#include "registerUiTypes.h"

#include "AlertPresenter.h"
#include "AppStartup.h"
#include "PageContainer.h"
#include "ScreenStack.h"
#include "CalculateController.h"
#include "ViewStyle.h"
#include "HistoryListModel.h"
#include "InputField.h"
#include "SideMenuModel.h"
#include "ManualController.h"
#include "MenuToolbarController.h"
#include "Navigator.h"
#include "SolutionListModel.h"
#include "SolutionController.h"
#include "Palette.h"
#include "PictureProvider.h"
#include "TintedIconProvider.h"
#include "OverlayController.h"
#include "WindowHelper.h"

#include <QQmlEngine>

#ifdef EGD_HAVE_CHARTS
#include "ChartTypes.h"
#endif

#ifdef EGD_HAVE_MATHLABEL
#include "qt/MathLabel.h"
#endif

namespace egd {

namespace {
// The module name shared by every registration below, so changing it changes the import line of
// every QML file.
constexpr const char* uri = "Egd.Ui";
// The message QML reports when a page tries to create one of the uncreatable types itself.
constexpr const char* byController = "made by the app's controllers";
} // namespace

void registerUiTypes(QQmlEngine& engine)
{
    // The flag is set before the registrations, so a later call with another engine goes straight
    // to the per-engine part.
    static bool typesRegistered = false;
    if (!typesRegistered) {
        typesRegistered = true;
        qmlRegisterUncreatableType<Navigator>(uri, 1, 0, "Navigator", byController);
        qmlRegisterUncreatableType<AppStartup>(uri, 1, 0, "AppStartup", byController);
        qmlRegisterUncreatableType<ScreenStack>(uri, 1, 0, "ScreenStack", byController);
        qmlRegisterUncreatableType<PageContainer>(uri, 1, 0, "PageContainer", byController);
        qmlRegisterUncreatableType<MenuToolbarController>(uri, 1, 0, "MenuToolbarController", byController);
        qmlRegisterUncreatableType<SolutionController>(uri, 1, 0, "SolutionController", byController);
        qmlRegisterUncreatableType<SolutionListModel>(uri, 1, 0, "SolutionListModel", byController);
#ifdef EGD_HAVE_CHARTS
        // Chart types exist only in builds that define EGD_HAVE_CHARTS.
        registerChartTypes();
#endif
        qmlRegisterUncreatableType<CalculateController>(uri, 1, 0, "CalculateController", byController);
        qmlRegisterUncreatableType<InputField>(uri, 1, 0, "InputField", byController);
        // Lets PageContainer make its calculate page through this lambda, which takes the
        // container and toolbar and returns a new controller. It is installed once, together with
        // the types.
        PageContainer::setCalculatePageFactory(
            [](PageContainer* tabs, ScreenStack* toolbar) { return new CalculateController(tabs, toolbar); });
        // Unlike the uncreatable types around it, ManualController and SideMenuModel can be
        // instantiated directly from QML.
        qmlRegisterType<ManualController>(uri, 1, 0, "ManualController");
        qmlRegisterUncreatableType<HistoryListModel>(uri, 1, 0, "HistoryListModel", byController);
        qmlRegisterType<SideMenuModel>(uri, 1, 0, "SideMenuModel");
        qmlRegisterUncreatableType<AlertController>(uri, 1, 0, "AlertController", byController);
        // Each singleton is handed to QML as the existing instance returned by shared(), so C++
        // and every engine see the same object.
        qmlRegisterSingletonInstance(uri, 1, 0, "AlertPresenter", &AlertPresenter::shared());
        qmlRegisterSingletonInstance(uri, 1, 0, "Palette", &Palette::shared());
        qmlRegisterSingletonInstance(uri, 1, 0, "ViewStyle", &ViewStyle::shared());
        qmlRegisterSingletonInstance(uri, 1, 0, "OverlayController", &OverlayController::shared());
        qmlRegisterSingletonInstance(uri, 1, 0, "WindowHelper", &WindowHelper::shared());
#ifdef EGD_HAVE_MATHLABEL
        registerMathLabel();
#endif
    }
    // Singletons are shared between engines; no engine may delete them.
    for (QObject* shared : {static_cast<QObject*>(&Palette::shared()), static_cast<QObject*>(&ViewStyle::shared()),
                            static_cast<QObject*>(&OverlayController::shared()), static_cast<QObject*>(&WindowHelper::shared()),
                            static_cast<QObject*>(&AlertPresenter::shared())})
        QQmlEngine::setObjectOwnership(shared, QQmlEngine::CppOwnership);
    // The engine owns its image providers.
    if (!engine.imageProvider(QStringLiteral("tinted")))
        engine.addImageProvider(QStringLiteral("tinted"), new TintedIconProvider);
    // Each provider is checked on its own, so calling again on the same engine keeps the providers
    // it already has.
    if (!engine.imageProvider(QStringLiteral("picture")))
        engine.addImageProvider(QStringLiteral("picture"), new PictureProvider);
}

} // namespace egd
