<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name></name>
    <message id="AppName">
        <source>AppName</source>
        <extracomment>The app&apos;s display name</extracomment>
        <translation>Рост и убывание</translation>
    </message>
    <message id="Assistance">
        <source>Assistance</source>
        <extracomment>Assistance</extracomment>
        <translation>Как пользоваться</translation>
    </message>
    <message id="Result">
        <source>Result</source>
        <extracomment>The final result in solution view</extracomment>
        <translation>Результат</translation>
    </message>
    <message id="Input">
        <source>Input</source>
        <extracomment>Pagebar title for main calculate view</extracomment>
        <translation>Ввод</translation>
    </message>
    <message id="Calculate Title">
        <source>Calculate Title</source>
        <extracomment>Toolbar title for calculate view</extracomment>
        <translation>Рост и убывание</translation>
    </message>
    <message id="Clear">
        <source>Clear</source>
        <extracomment>Clear</extracomment>
        <translation>Очистить</translation>
    </message>
    <message id="noSolutionYet">
        <source>noSolutionYet</source>
        <extracomment>Shown on the result page before the first calculation</extracomment>
        <translation>Введите три из четырёх величин и нажмите ✓ — здесь появится решение.</translation>
    </message>
    <message id="sharingImageQualityTitle">
        <source>sharingImageQualityTitle</source>
        <extracomment>Title of the alert shown while the share image is made</extracomment>
        <translation>Поделиться решением</translation>
    </message>
    <message id="sharingImageQualityText">
        <source>sharingImageQualityText</source>
        <extracomment>Message of the alert shown while the share image is made</extracomment>
        <translation>Решение рисуется одним изображением со всеми шагами и графиком. Нажмите «ОК», чтобы сохранить его; оно также копируется в буфер обмена.</translation>
    </message>
    <message id="shareButtonTitle">
        <source>shareButtonTitle</source>
        <extracomment>Accessible name of the share button on the result page</extracomment>
        <translation>Поделиться</translation>
    </message>
    <message id="shareImageSaveTitle">
        <source>shareImageSaveTitle</source>
        <extracomment>Title of the dialog that saves the share image</extracomment>
        <translation>Сохранить решение как изображение</translation>
    </message>
    <message id="shareImageSaved">
        <source>shareImageSaved</source>
        <extracomment>Toast after the share image was saved; it is on the clipboard too</extracomment>
        <translation>Изображение сохранено и скопировано в буфер обмена</translation>
    </message>
    <message id="shareImageSaveFailed">
        <source>shareImageSaveFailed</source>
        <extracomment>Toast when the share image cannot be saved</extracomment>
        <translation>Не удалось сохранить изображение</translation>
    </message>
    <message id="Fill in your given numbers:">
        <source>Fill in your given numbers:</source>
        <extracomment>Fill in your given numbers:</extracomment>
        <translation>Введите три из четырёх величин:</translation>
    </message>
    <message id="segmentFactor">
        <source>segmentFactor</source>
        <extracomment>Growth mode switch: growth given as a factor a</extracomment>
        <translation>Множитель a</translation>
    </message>
    <message id="segmentRate">
        <source>segmentRate</source>
        <extracomment>Growth mode switch: growth given as a rate r</extracomment>
        <translation>Прирост r</translation>
    </message>
    <message id="segmentPercentage">
        <source>segmentPercentage</source>
        <extracomment>Growth mode switch: growth given as a percentage p</extracomment>
        <translation>Процент p</translation>
    </message>
    <message id="Your Input">
        <source>Your Input</source>
        <extracomment>The input title in solution view</extracomment>
        <translation>Ваши данные</translation>
    </message>
    <message id="Expand">
        <source>Expand</source>
        <extracomment>Expand</extracomment>
        <translation>Домножить числитель и знаменатель</translation>
    </message>
    <message id="Modified Input">
        <source>Modified Input</source>
        <extracomment>Modified Input</extracomment>
        <translation>Преобразованные данные</translation>
    </message>
    <message id="recommendedVideoIfUnclear">
        <source>recommendedVideoIfUnclear</source>
        <extracomment>Recommended video if unclear</extracomment>
        <translation>Рекомендуемое видео, если что-то непонятно</translation>
    </message>
    <message id="touchTounlock">
        <source>touchTounlock</source>
        <extracomment>Touch to unlock</extracomment>
        <translation>Нажмите, чтобы открыть видео</translation>
    </message>
    <message id="dsgvoYoutubeTitle">
        <source>dsgvoYoutubeTitle</source>
        <extracomment>Youtube Privacy Policy</extracomment>
        <translation>Видео с YouTube</translation>
    </message>
    <message id="dsgvoYoutubeText">
        <source>dsgvoYoutubeText</source>
        <extracomment>Youtube Dsgvo Text</extracomment>
        <translation>Обучающие видео воспроизводит YouTube. Если вы согласитесь, приложение загрузит их с YouTube, и YouTube получит ваш IP-адрес и данные об устройстве, а также сможет сохранить файлы cookie. До вашего согласия с YouTube ничего не загружается. Отозвать согласие можно в любой момент кнопкой с замком над видео.</translation>
    </message>
    <message id="dsgvoAccept">
        <source>dsgvoAccept</source>
        <extracomment>Accept</extracomment>
        <translation>Принять</translation>
    </message>
    <message id="dsgvoDecline">
        <source>dsgvoDecline</source>
        <extracomment>Decline</extracomment>
        <translation>Отклонить</translation>
    </message>
    <message id="Cancel">
        <source>Cancel</source>
        <extracomment>Cancel</extracomment>
        <translation>Отмена</translation>
    </message>
    <message id="Addition">
        <source>Addition</source>
        <extracomment>to add/ to sum</extracomment>
        <translation>Сложение</translation>
    </message>
    <message id="Subtraction">
        <source>Subtraction</source>
        <extracomment>to subtract</extracomment>
        <translation>Вычитание</translation>
    </message>
    <message id="Multiplication">
        <source>Multiplication</source>
        <extracomment>to multiply</extracomment>
        <translation>Умножение</translation>
    </message>
    <message id="Division">
        <source>Division</source>
        <extracomment>to devide</extracomment>
        <translation>Деление</translation>
    </message>
    <message id="Rate">
        <source>Rate</source>
        <extracomment>Rate</extracomment>
        <translation>Оценить</translation>
    </message>
    <message id="Send">
        <source>Send</source>
        <extracomment>Send</extracomment>
        <translation>Отправить</translation>
    </message>
    <message id="Close">
        <source>Close</source>
        <extracomment>Close</extracomment>
        <translation>Закрыть</translation>
    </message>
    <message id="Thanks">
        <source>Thanks</source>
        <extracomment>Thanks</extracomment>
        <translation>Спасибо!</translation>
    </message>
    <message id="Cancel (math)">
        <source>Cancel (math)</source>
        <extracomment>Cancel (math)</extracomment>
        <translation>Сократить дробь</translation>
    </message>
    <message id="Extract a root">
        <source>Extract a root</source>
        <extracomment>Extract a root</extracomment>
        <translation>Извлечь корень</translation>
    </message>
    <message id="Calculate power">
        <source>Calculate power</source>
        <extracomment>Calculate power</extracomment>
        <translation>Вычислить степень</translation>
    </message>
    <message id="Calculate logarithm">
        <source>Calculate logarithm</source>
        <extracomment>Calculate logarithm</extracomment>
        <translation>Вычислить логарифм</translation>
    </message>
    <message id="Choosen Formula">
        <source>Choosen Formula</source>
        <extracomment>Choosen Formula</extracomment>
        <translation>Выбранная формула</translation>
    </message>
    <message id="notEnoughInputValues">
        <source>notEnoughInputValues</source>
        <extracomment>notEnoughInputValues</extracomment>
        <translation>Заполните три из четырёх полей.</translation>
    </message>
    <message id="inputParameterError">
        <source>inputParameterError</source>
        <extracomment>inputParameterError</extracomment>
        <translation>Это не число. Проверьте отмеченное поле.</translation>
    </message>
    <message id="fractionIncomplete">
        <source>fractionIncomplete</source>
        <extracomment>fractionIncomplete</extracomment>
        <translation>У дроби должно быть число по обе стороны от /.</translation>
    </message>
    <message id="inputZeroInDenominator">
        <source>inputZeroInDenominator</source>
        <extracomment>inputZeroInDenominator</extracomment>
        <translation>Знаменатель дроби не может быть равен нулю.</translation>
    </message>
    <message id="toManyNaturalConstantsInSubstring">
        <source>toManyNaturalConstantsInSubstring</source>
        <extracomment>toManyNaturalConstantsInSubstring</extracomment>
        <translation>В каждом числе допускается не больше одной константы (π или e).</translation>
    </message>
    <message id="naturalConstantInWrongPositionOfSubstring">
        <source>naturalConstantInWrongPositionOfSubstring</source>
        <extracomment>naturalConstantInWrongPositionOfSubstring</extracomment>
        <translation>Константа или переменная должна стоять в конце числа, как в 2π.</translation>
    </message>
    <message id="toManyVariablesInSubstring">
        <source>toManyVariablesInSubstring</source>
        <extracomment>toManyVariablesInSubstring</extracomment>
        <translation>Число может содержать не больше одной переменной.</translation>
    </message>
    <message id="History">
        <source>History</source>
        <extracomment>Left Menu: navigate to history / Toolbar title for history view</extracomment>
        <translation>История</translation>
    </message>
    <message id="Clear History">
        <source>Clear History</source>
        <extracomment>Alert view title for clearing history</extracomment>
        <translation>Очистить историю</translation>
    </message>
    <message id="Are you sure to delete your whole history?">
        <source>Are you sure to delete your whole history?</source>
        <extracomment>Alert view message for clearing history</extracomment>
        <translation>Удалить всю историю?</translation>
    </message>
    <message id="Delete">
        <source>Delete</source>
        <extracomment>Swipe action that deletes one history entry</extracomment>
        <translation>Удалить</translation>
    </message>
    <message id="introduction">
        <source>introduction</source>
        <extracomment>Left Menu: Introduction</extracomment>
        <translation>Введение</translation>
    </message>
    <message id="privacyPolicy">
        <source>privacyPolicy</source>
        <extracomment>Left Menu: Privacy Policy</extracomment>
        <translation>Конфиденциальность</translation>
    </message>
    <message id="Discord">
        <source>Discord</source>
        <extracomment>Discord</extracomment>
        <translation>Чат сообщества</translation>
    </message>
    <message id="Rate this App">
        <source>Rate this App</source>
        <extracomment>Left Menu: Rate this App</extracomment>
        <translation>Оценить приложение</translation>
    </message>
    <message id="Visit us:">
        <source>Visit us:</source>
        <extracomment>Left Menu: Section Header: Contact</extracomment>
        <translation>Мы на связи:</translation>
    </message>
    <message id="All in one:">
        <source>All in one:</source>
        <extracomment>Left Menu: Section Header: Multi apps</extracomment>
        <translation>Всё в одном:</translation>
    </message>
    <message id="Other apps:">
        <source>Other apps:</source>
        <extracomment>Left Menu: Section Header: Single apps</extracomment>
        <translation>Другие приложения:</translation>
    </message>
    <message id="noInternet">
        <source>noInternet</source>
        <extracomment>No internet</extracomment>
        <translation>Нет подключения к интернету</translation>
    </message>
    <message id="OK">
        <source>OK</source>
        <extracomment>OK</extracomment>
        <translation>ОК</translation>
    </message>
    <message id="appearanceTitle">
        <source>appearanceTitle</source>
        <extracomment>Side menu: heading of the light/dark appearance choice</extracomment>
        <translation>Оформление</translation>
    </message>
    <message id="appearanceSystem">
        <source>appearanceSystem</source>
        <extracomment>Appearance choice in the side menu: follow the desktop&apos;s light or dark appearance</extracomment>
        <translation>Системное</translation>
    </message>
    <message id="appearanceLight">
        <source>appearanceLight</source>
        <extracomment>Appearance choice in the side menu: always light</extracomment>
        <translation>Светлое</translation>
    </message>
    <message id="appearanceDark">
        <source>appearanceDark</source>
        <extracomment>Appearance choice in the side menu: always dark</extracomment>
        <translation>Тёмное</translation>
    </message>
    <message id="historyNotSaved">
        <source>historyNotSaved</source>
        <extracomment>Toast when a calculation or a history change could not be written to disk (another copy of the app holds the settings, or the disk is full). It is kept and saved again later.</extracomment>
        <translation>Сейчас не удалось сохранить историю. Она не потеряна и будет сохранена при следующем изменении.</translation>
    </message>
    <message id="settingsUnreadableTitle">
        <source>settingsUnreadableTitle</source>
        <extracomment>Alert at start when the stored settings and history could not be read. The app starts empty; %1 is where the unreadable file was kept.</extracomment>
        <translation>Не удалось прочитать сохранённые данные</translation>
    </message>
    <message id="settingsUnreadableMessage">
        <source>settingsUnreadableMessage</source>
        <extracomment>Alert at start when the stored settings and history could not be read. The app starts empty; %1 is where the unreadable file was kept.</extracomment>
        <translation>Не удалось прочитать настройки и историю, поэтому приложение запускается без них. Старый файл сохранён как %1</translation>
    </message>
    <message id="next">
        <source>next</source>
        <extracomment>Next</extracomment>
        <translation>Далее</translation>
    </message>
    <message id="letsStart">
        <source>letsStart</source>
        <extracomment>Let&apos;s start</extracomment>
        <translation>Начнём</translation>
    </message>
    <message id="onboardingA">
        <source>onboardingA</source>
        <extracomment>onboardingA</extracomment>
        <translation>Добро пожаловать в «§appname»! Введите на клавиатуре три из четырёх значений N(t) = N₀ · aᵗ, оставьте четвёртое поле пустым — и калькулятор найдёт недостающее значение.</translation>
    </message>
    <message id="onboardingB">
        <source>onboardingB</source>
        <extracomment>onboardingB</extracomment>
        <translation>Выберите, как задан рост: множителем a, темпом прироста r (a = 1 + r) или процентом p (a = 1 + p/100). В любом поле можно писать дроби вроде 3/4, скобки, π и e.</translation>
    </message>
    <message id="onboardingC">
        <source>onboardingC</source>
        <extracomment>onboardingC</extracomment>
        <translation>Нажмите «Вычислить»: вы получите недостающее значение и все шаги решения в виде формул, по возможности с точными дробями.</translation>
    </message>
    <message id="onboardingD">
        <source>onboardingD</source>
        <extracomment>onboardingD</extracomment>
        <translation>Под шагами график рисует кривую роста или убывания. Коснитесь её или наведите указатель, чтобы узнать значение в любой момент.</translation>
    </message>
    <message id="onboardingE">
        <source>onboardingE</source>
        <extracomment>onboardingE</extracomment>
        <translation>Каждое вычисление сохраняется в истории бокового меню. Выберите любое, чтобы вернуть его значения в калькулятор, — и вперёд!</translation>
    </message>
    <message id="onboardingYoutube1">
        <source>onboardingYoutube1</source>
        <extracomment>onboardingYoutube1</extracomment>
        <translation>Под решением приложение «§appname» советует короткие обучающие видео. Сначала они закрыты: при воспроизведении устанавливается связь с видеосервисом.</translation>
    </message>
    <message id="onboardingYoutube2">
        <source>onboardingYoutube2</source>
        <extracomment>onboardingYoutube2</extracomment>
        <translation>Чтобы увидеть видео, нажмите кнопку на закрывающей их панели и примите условия конфиденциальности видеосервиса.</translation>
    </message>
    <message id="onboardingYoutube3">
        <source>onboardingYoutube3</source>
        <extracomment>onboardingYoutube3</extracomment>
        <translation>Кнопка с замком рядом с видео снова открывает эти условия. Откажитесь там — и видео снова закроются.</translation>
    </message>
    <message id="onboardingYoutube4">
        <source>onboardingYoutube4</source>
        <extracomment>onboardingYoutube4</extracomment>
        <translation>Нажмите на видео, чтобы воспроизвести его прямо под решением.</translation>
    </message>
    <message id="onboardingYoutube5">
        <source>onboardingYoutube5</source>
        <extracomment>onboardingYoutube5</extracomment>
        <translation>Кнопка справки в любой момент вернёт вас к этому руководству.</translation>
    </message>
    <message id="dsgvoTitlePro">
        <source>dsgvoTitlePro</source>
        <extracomment>Privacy Policy</extracomment>
        <translation>Конфиденциальность</translation>
    </message>
    <message id="dsgvoTextPro">
        <source>dsgvoTextPro</source>
        <extracomment>dsgvoTextPro</extracomment>
        <translation>Ваши вычисления, история и настройки хранятся на этом устройстве.

Приложение ведёт на этом устройстве журнал аналитики: какие экраны и кнопки вы используете, а для каждого вычисления — введённые данные и шаги решения (также когда вы делитесь решением или снова открываете его из истории). Если задан адрес аналитики, журнал отправляется туда. «Очистить историю» удаляет вычисления и из этого журнала. Аналитику можно выключить в боковом меню; пока она выключена, ничего не записывается и не отправляется.

Обучающие видео подключаются к видеосервису только после того, как вы примете его условия конфиденциальности.</translation>
    </message>
    <message id="languageSetting">
        <source>languageSetting</source>
        <extracomment>Left Menu: the app&apos;s language</extracomment>
        <translation>Язык</translation>
    </message>
    <message id="languageSystem">
        <source>languageSystem</source>
        <extracomment>Language setting: follow the desktop&apos;s language</extracomment>
        <translation>Системный</translation>
    </message>
    <message id="languageNextStart">
        <source>languageNextStart</source>
        <extracomment>Language setting: the choice applies from the next start</extracomment>
        <translation>Выбранный язык появится при следующем запуске приложения.</translation>
    </message>
    <message id="modePictureFactorTitle">
        <source>modePictureFactorTitle</source>
        <extracomment>Mode picture: growth given as a factor a</extracomment>
        <translation>Рост через множитель a</translation>
    </message>
    <message id="modePictureFactorNote">
        <source>modePictureFactorNote</source>
        <extracomment>Mode picture: what the factor a tells (keep the formulas)</extracomment>
        <translation>a &gt; 1 — рост, 0 &lt; a &lt; 1 — убывание</translation>
    </message>
    <message id="modePictureRateTitle">
        <source>modePictureRateTitle</source>
        <extracomment>Mode picture: growth given as a rate r</extracomment>
        <translation>Рост через темп прироста r</translation>
    </message>
    <message id="modePictureRateNote">
        <source>modePictureRateNote</source>
        <extracomment>Mode picture: how the rate r gives the factor (keep the formulas)</extracomment>
        <translation>a = 1 + r;  r &lt; 0 — убывание</translation>
    </message>
    <message id="modePicturePercentageTitle">
        <source>modePicturePercentageTitle</source>
        <extracomment>Mode picture: growth given as a percentage p</extracomment>
        <translation>Рост в процентах p</translation>
    </message>
    <message id="modePicturePercentageNote">
        <source>modePicturePercentageNote</source>
        <extracomment>Mode picture: how the percentage p gives the factor (keep the formulas)</extracomment>
        <translation>a = 1 + p/100;  p &lt; 0 — убывание</translation>
    </message>
    <message id="manualTitle">
        <source>manualTitle</source>
        <extracomment>Manual picture: title</extracomment>
        <translation>Как вводить числа</translation>
    </message>
    <message id="manualIntro1">
        <source>manualIntro1</source>
        <extracomment>Manual picture: introduction, first of two lines (about 38 characters each)</extracomment>
        <translation>Введите три из четырёх величин —</translation>
    </message>
    <message id="manualIntro2">
        <source>manualIntro2</source>
        <extracomment>Manual picture: introduction, second line</extracomment>
        <translation>калькулятор найдёт четвёртую.</translation>
    </message>
    <message id="manualStep1">
        <source>manualStep1</source>
        <extracomment>Manual picture: heading of step 1</extracomment>
        <translation>Выберите, как задан рост</translation>
    </message>
    <message id="manualFactor">
        <source>manualFactor</source>
        <extracomment>Manual picture: label of the factor box (short)</extracomment>
        <translation>a · множитель</translation>
    </message>
    <message id="manualRate">
        <source>manualRate</source>
        <extracomment>Manual picture: label of the rate box (short)</extracomment>
        <translation>r · прирост</translation>
    </message>
    <message id="manualPercentage">
        <source>manualPercentage</source>
        <extracomment>Manual picture: label of the percentage box (short)</extracomment>
        <translation>p · процент</translation>
    </message>
    <message id="manualSameGrowth">
        <source>manualSameGrowth</source>
        <extracomment>Manual picture: the three examples mean the same growth</extracomment>
        <translation>Все три означают +5 % за единицу времени.</translation>
    </message>
    <message id="manualDecay">
        <source>manualDecay</source>
        <extracomment>Manual picture: how decay is entered</extracomment>
        <translation>Убывание: a меньше 1 (a = 0.95) или r, p меньше 0.</translation>
    </message>
    <message id="manualStep2">
        <source>manualStep2</source>
        <extracomment>Manual picture: heading of step 2</extracomment>
        <translation>Заполните три из четырёх полей</translation>
    </message>
    <message id="manualEmpty1">
        <source>manualEmpty1</source>
        <extracomment>Manual picture: the empty field, first of two lines</extracomment>
        <translation>Пустое поле вычисляется; оно становится</translation>
    </message>
    <message id="manualEmpty2">
        <source>manualEmpty2</source>
        <extracomment>Manual picture: the empty field, second line</extracomment>
        <translation>серым, когда в трёх других есть числа.</translation>
    </message>
    <message id="manualStep3">
        <source>manualStep3</source>
        <extracomment>Manual picture: heading of step 3</extracomment>
        <translation>Набирайте на клавиатуре</translation>
    </message>
    <message id="manualDecimal">
        <source>manualDecimal</source>
        <extracomment>Manual picture: keypad example 12.5</extracomment>
        <translation>десятичное число, с точкой</translation>
    </message>
    <message id="manualFraction">
        <source>manualFraction</source>
        <extracomment>Manual picture: keypad example 3/4</extracomment>
        <translation>дробь; также (1)/(3)</translation>
    </message>
    <message id="manualConstant">
        <source>manualConstant</source>
        <extracomment>Manual picture: keypad example 2π, e</extracomment>
        <translation>π или e, в конце числа</translation>
    </message>
    <message id="manualSign">
        <source>manualSign</source>
        <extracomment>Manual picture: the sign key</extracomment>
        <translation>меняет знак</translation>
    </message>
    <message id="manualDelete">
        <source>manualDelete</source>
        <extracomment>Manual picture: the delete key</extracomment>
        <translation>стирает перед курсором</translation>
    </message>
    <message id="manualStep4">
        <source>manualStep4</source>
        <extracomment>Manual picture: heading of step 4 (✓ is the calculate key)</extracomment>
        <translation>Нажмите ✓, чтобы вычислить</translation>
    </message>
    <message id="manualResult1">
        <source>manualResult1</source>
        <extracomment>Manual picture: what the result page shows, first of two lines</extracomment>
        <translation>На странице результата — все шаги и кривая</translation>
    </message>
    <message id="manualResult2">
        <source>manualResult2</source>
        <extracomment>Manual picture: what the result page shows, second line</extracomment>
        <translation>роста; история сохраняет ваши данные.</translation>
    </message>
    <message id="manualOrange">
        <source>manualOrange</source>
        <extracomment>Manual picture: meaning of an orange field</extracomment>
        <translation>оранжевый: это поле ещё не заполнено</translation>
    </message>
    <message id="manualRed">
        <source>manualRed</source>
        <extracomment>Manual picture: meaning of a red field</extracomment>
        <translation>красный: эту запись нельзя прочитать</translation>
    </message>
    <message id="manualClear">
        <source>manualClear</source>
        <extracomment>Manual picture: what Clear does</extracomment>
        <translation>«Очистить» очищает все поля</translation>
    </message>
    <message id="manualZoom">
        <source>manualZoom</source>
        <extracomment>Manual picture: how to zoom the picture</extracomment>
        <translation>Масштаб — двумя пальцами или прокруткой с Ctrl.</translation>
    </message>
    <message id="pasteLeftOutCharacters">
        <source>pasteLeftOutCharacters</source>
        <extracomment>Toast after pasting into a field: %0 lists the characters that no key types</extracomment>
        <translation>Пропущено то, чего нет на клавишах: %0</translation>
    </message>
    <message id="copyStepTip">
        <source>copyStepTip</source>
        <extracomment>Tip of the Copy button beside a step</extracomment>
        <translation>Скопировать этот шаг в LaTeX</translation>
    </message>
    <message id="copyAllSteps">
        <source>copyAllSteps</source>
        <extracomment>Solution page: button that copies every step as one LaTeX align* block</extracomment>
        <translation>Скопировать все шаги в LaTeX</translation>
    </message>
    <message id="shortcutBack">
        <source>shortcutBack</source>
        <extracomment>Manual, keyboard shortcut: Esc goes back from the result or history to the input, closes sheets, menus and alerts</extracomment>
        <translation>Назад к вводу; закрыть панель, меню или сообщение</translation>
    </message>
    <message id="shortcutCaret">
        <source>shortcutCaret</source>
        <extracomment>Manual, keyboard shortcut: caret keys in the fields (Shift selects, Ctrl jumps a number)</extracomment>
        <translation>Перемещать курсор; с Shift — выделять, с Ctrl — переходить от числа к числу</translation>
    </message>
    <message id="shortcutClipboard">
        <source>shortcutClipboard</source>
        <extracomment>Manual, keyboard shortcut: copy, cut and paste in the fields; on the result page Ctrl+C copies the result</extracomment>
        <translation>Копировать, вырезать и вставлять в поле; на странице результата Ctrl+C копирует ответ</translation>
    </message>
    <message id="shortcutUndo">
        <source>shortcutUndo</source>
        <extracomment>Manual, keyboard shortcut: undo and redo in the fields</extracomment>
        <translation>Отменить и повторить в полях</translation>
    </message>
    <message id="manualFocus">
        <source>manualFocus</source>
        <extracomment>Manual picture: legend of the blue border of the field being edited</extracomment>
        <translation>синий: поле, в котором вы печатаете</translation>
    </message>
    <message id="speechEquals">
        <source>speechEquals</source>
        <extracomment>Spoken formula for screen readers: an equation; %1 the left side, %2 the right side</extracomment>
        <translation>%1 равно %2</translation>
    </message>
    <message id="speechPlus">
        <source>speechPlus</source>
        <extracomment>Spoken formula: the plus sign</extracomment>
        <translation>плюс</translation>
    </message>
    <message id="speechMinus">
        <source>speechMinus</source>
        <extracomment>Spoken formula: the minus of a subtraction (5 − 2)</extracomment>
        <translation>минус</translation>
    </message>
    <message id="speechNegative">
        <source>speechNegative</source>
        <extracomment>Spoken formula: the sign of a negative number (−0.1 in 1 + (−0.1)), not a subtraction</extracomment>
        <translation>минус</translation>
    </message>
    <message id="speechTimes">
        <source>speechTimes</source>
        <extracomment>Spoken formula: the multiplication dot</extracomment>
        <translation>умножить на</translation>
    </message>
    <message id="speechDividedBy">
        <source>speechDividedBy</source>
        <extracomment>Spoken formula: division (: or /)</extracomment>
        <translation>разделить на</translation>
    </message>
    <message id="speechApproximately">
        <source>speechApproximately</source>
        <extracomment>Spoken formula: the approximately-equal sign; %1 the left side, %2 the right side</extracomment>
        <translation>%1 приблизительно равно %2</translation>
    </message>
    <message id="speechLessThan">
        <source>speechLessThan</source>
        <extracomment>Spoken formula: %1 &lt; %2, %1 being the smaller side</extracomment>
        <translation>%1 меньше %2</translation>
    </message>
    <message id="speechGreaterThan">
        <source>speechGreaterThan</source>
        <extracomment>Spoken formula: %1 &gt; %2, %1 being the greater side</extracomment>
        <translation>%1 больше %2</translation>
    </message>
    <message id="speechBothSides">
        <source>speechBothSides</source>
        <extracomment>Spoken formula: the bar before the operation applied to both sides of an equation (| :100)</extracomment>
        <translation>в обеих частях:</translation>
    </message>
    <message id="speechLogBothSides">
        <source>speechLogBothSides</source>
        <extracomment>Spoken formula: the step that takes the logarithm to the base %1 of both sides of an equation (| log₀.₉)</extracomment>
        <translation>логарифмируем обе части по основанию %1</translation>
    </message>
    <message id="speechRootBothSides">
        <source>speechRootBothSides</source>
        <extracomment>Spoken formula: the step that takes the root of degree %1 of both sides of an equation (| ⁵√ )</extracomment>
        <translation>извлекаем корень степени %1 из обеих частей</translation>
    </message>
    <message id="speechFraction">
        <source>speechFraction</source>
        <extracomment>Spoken formula: a fraction; %1 numerator, %2 denominator</extracomment>
        <translation>дробь: числитель %1, знаменатель %2</translation>
    </message>
    <message id="speechPower">
        <source>speechPower</source>
        <extracomment>Spoken formula: a power; %1 base, %2 exponent</extracomment>
        <translation>%1 в степени %2</translation>
    </message>
    <message id="speechSquareRoot">
        <source>speechSquareRoot</source>
        <extracomment>Spoken formula: square root of %1</extracomment>
        <translation>квадратный корень из %1</translation>
    </message>
    <message id="speechRoot">
        <source>speechRoot</source>
        <extracomment>Spoken formula: root of %1 with the degree %2</extracomment>
        <translation>корень степени %2 из %1</translation>
    </message>
    <message id="speechLogBase">
        <source>speechLogBase</source>
        <extracomment>Spoken formula: logarithm to the base %1 of %2</extracomment>
        <translation>логарифм по основанию %1 от %2</translation>
    </message>
    <message id="speechLog">
        <source>speechLog</source>
        <extracomment>Spoken formula: logarithm of %1</extracomment>
        <translation>логарифм от %1</translation>
    </message>
    <message id="speechFunctionOf">
        <source>speechFunctionOf</source>
        <extracomment>Spoken formula: a function %1 applied to %2 (N of t)</extracomment>
        <translation>%1 от %2</translation>
    </message>
    <message id="speechSubscript">
        <source>speechSubscript</source>
        <extracomment>Spoken formula: %1 with the index %2 (N zero)</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message id="speechZero">
        <source>speechZero</source>
        <extracomment>Spoken formula: the index 0 (N zero)</extracomment>
        <translation>ноль</translation>
    </message>
    <message id="speechPi">
        <source>speechPi</source>
        <extracomment>Spoken formula: the constant pi</extracomment>
        <translation>пи</translation>
    </message>
    <message id="speechOpenBracket">
        <source>speechOpenBracket</source>
        <extracomment>Spoken formula: an opening bracket</extracomment>
        <translation>открывающая скобка</translation>
    </message>
    <message id="speechCloseBracket">
        <source>speechCloseBracket</source>
        <extracomment>Spoken formula: a closing bracket</extracomment>
        <translation>закрывающая скобка</translation>
    </message>
    <message id="copiedToClipboard">
        <source>copiedToClipboard</source>
        <extracomment>Toast after the result or steps were put on the clipboard</extracomment>
        <translation>Скопировано в буфер обмена</translation>
    </message>
    <message id="copyStep">
        <source>copyStep</source>
        <extracomment>Solution page: button beside a step that copies its LaTeX</extracomment>
        <translation>Копировать</translation>
    </message>
    <message id="menuButtonName">
        <source>menuButtonName</source>
        <extracomment>Name and tip of the toolbar button that opens the side menu</extracomment>
        <translation>Меню</translation>
    </message>
    <message id="changeSignKeyName">
        <source>changeSignKeyName</source>
        <extracomment>Name and tip of the keypad key that turns the number in the field negative or positive</extracomment>
        <translation>Сменить знак</translation>
    </message>
    <message id="calculateButtonName">
        <source>calculateButtonName</source>
        <extracomment>Name and tip of the keypad key that calculates</extracomment>
        <translation>Вычислить</translation>
    </message>
    <message id="editHistory">
        <source>editHistory</source>
        <extracomment>Name and tip of the history&apos;s edit button (delete and reorder rows)</extracomment>
        <translation>Изменить</translation>
    </message>
    <message id="historyEmptyHint">
        <source>historyEmptyHint</source>
        <extracomment>Shown on the history page while it holds no calculation</extracomment>
        <translation>Вычислений пока нет. Каждое ваше вычисление сохраняется здесь.</translation>
    </message>
    <message id="historyRowDeleted">
        <source>historyRowDeleted</source>
        <extracomment>History: the bar shown after a row was deleted, with the Undo button</extracomment>
        <translation>Вычисление удалено</translation>
    </message>
    <message id="undoDelete">
        <source>undoDelete</source>
        <extracomment>History: button that puts the deleted row back</extracomment>
        <translation>Отменить</translation>
    </message>
    <message id="shortcutsHeading">
        <source>shortcutsHeading</source>
        <extracomment>Heading of the list of keyboard shortcuts in the manual</extracomment>
        <translation>Клавиатура</translation>
    </message>
    <message id="shortcutCalculate">
        <source>shortcutCalculate</source>
        <extracomment>Manual, keyboard shortcut: Enter calculates</extracomment>
        <translation>Вычислить</translation>
    </message>
    <message id="shortcutSave">
        <source>shortcutSave</source>
        <extracomment>Manual, keyboard shortcut: save the share image</extracomment>
        <translation>Сохранить изображение для отправки</translation>
    </message>
    <message id="shortcutHistory">
        <source>shortcutHistory</source>
        <extracomment>Manual, keyboard shortcut: open the history</extracomment>
        <translation>История</translation>
    </message>
    <message id="shortcutNew">
        <source>shortcutNew</source>
        <extracomment>Manual, keyboard shortcut: new calculation (Clear)</extracomment>
        <translation>Новое вычисление</translation>
    </message>
    <message id="shortcutManual">
        <source>shortcutManual</source>
        <extracomment>Manual, keyboard shortcut: this manual</extracomment>
        <translation>Это руководство</translation>
    </message>
    <message id="shortcutQuit">
        <source>shortcutQuit</source>
        <extracomment>Manual, keyboard shortcut: quit the app</extracomment>
        <translation>Выйти</translation>
    </message>
    <message id="pictureGrowthFactor">
        <source>pictureGrowthFactor</source>
        <extracomment>Onboarding picture of the growth modes: the word beside the letter a (short)</extracomment>
        <translation>множитель роста</translation>
    </message>
    <message id="pictureRate">
        <source>pictureRate</source>
        <extracomment>Onboarding picture of the growth modes: the word beside the letter r (short)</extracomment>
        <translation>прирост</translation>
    </message>
    <message id="picturePercentage">
        <source>picturePercentage</source>
        <extracomment>Onboarding picture of the growth modes: the word beside the letter p (short)</extracomment>
        <translation>процент</translation>
    </message>
    <message id="exportPdf">
        <source>exportPdf</source>
        <extracomment>Solution page: button that saves the whole solution as a PDF document</extracomment>
        <translation>Экспорт в PDF</translation>
    </message>
    <message id="printSolution">
        <source>printSolution</source>
        <extracomment>Solution page: button that prints the whole solution; also the print dialog&apos;s title</extracomment>
        <translation>Печать</translation>
    </message>
    <message id="pdfSaveTitle">
        <source>pdfSaveTitle</source>
        <extracomment>Title of the dialog that saves the solution as a PDF document</extracomment>
        <translation>Сохранить решение в PDF</translation>
    </message>
    <message id="pdfSaved">
        <source>pdfSaved</source>
        <extracomment>Toast after the solution was saved as PDF; %1 the file</extracomment>
        <translation>PDF сохранён: %1</translation>
    </message>
    <message id="pdfNotSaved">
        <source>pdfNotSaved</source>
        <extracomment>Toast when the solution could not be saved as PDF; %1 the reason</extracomment>
        <translation>Не удалось сохранить PDF: %1</translation>
    </message>
    <message id="printFailed">
        <source>printFailed</source>
        <extracomment>Toast when the printer could not be used</extracomment>
        <translation>Не удалось напечатать решение</translation>
    </message>
    <message id="solutionDocumentTitle">
        <source>solutionDocumentTitle</source>
        <extracomment>Heading of the printed solution and the title of its PDF</extracomment>
        <translation>Экспоненциальный рост и убывание: решение</translation>
    </message>
    <message id="solutionDocumentFooter">
        <source>solutionDocumentFooter</source>
        <extracomment>Foot of every page of the printed solution: %1 the app&apos;s name, %2 the date</extracomment>
        <translation>%1 · %2</translation>
    </message>
    <message id="shortcutPrint">
        <source>shortcutPrint</source>
        <extracomment>Manual, keyboard shortcut: print the solution</extracomment>
        <translation>Напечатать решение</translation>
    </message>
    <message id="licences">
        <source>licences</source>
        <extracomment>Left Menu: the app's version and the licences of the app and of the fonts it carries / Toolbar title of that screen</extracomment>
        <translation>Лицензии</translation>
    </message>
    <message id="licencesVersion">
        <source>licencesVersion</source>
        <extracomment>Licences: the app's version; %1 is the version number</extracomment>
        <translation>Версия %1</translation>
    </message>
    <message id="licencesAppLicence">
        <source>licencesAppLicence</source>
        <extracomment>Licences: the app's licence; %1 is the licence's English name</extracomment>
        <translation>Это приложение — свободное программное обеспечение по лицензии %1.</translation>
    </message>
    <message id="licencesBundled">
        <source>licencesBundled</source>
        <extracomment>Licences: heading above the fonts and other parts the app carries from others</extracomment>
        <translation>Шрифты и другие части от других авторов</translation>
    </message>
    <message id="licencesShowText">
        <source>licencesShowText</source>
        <extracomment>Licences: button that opens the full text of a licence</extracomment>
        <translation>Показать текст лицензии</translation>
    </message>
    <message id="licencesHideText">
        <source>licencesHideText</source>
        <extracomment>Licences: button that closes the full text of a licence</extracomment>
        <translation>Скрыть текст лицензии</translation>
    </message>
    <message id="analyticsSetting">
        <source>analyticsSetting</source>
        <extracomment>Left Menu: usage analytics</extracomment>
        <translation>Аналитика использования</translation>
    </message>
    <message id="analyticsOn">
        <source>analyticsOn</source>
        <extracomment>Analytics switch: on</extracomment>
        <translation>Вкл.</translation>
    </message>
    <message id="analyticsOff">
        <source>analyticsOff</source>
        <extracomment>Analytics switch: off</extracomment>
        <translation>Выкл.</translation>
    </message>
    <message id="growthUndeterminedAtTimeZero">
        <source>growthUndeterminedAtTimeZero</source>
        <extracomment>growthUndeterminedAtTimeZero</extracomment>
        <translation>При t = 0 рост определить нельзя: там любой рост даёт N(t) = N0. Введите время, отличное от 0.</translation>
    </message>
</context>
</TS>
