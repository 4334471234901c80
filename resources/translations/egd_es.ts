<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name></name>
    <message id="AppName">
        <source>AppName</source>
        <extracomment>The app&apos;s display name</extracomment>
        <translation>Crecimiento y decrecimiento</translation>
    </message>
    <message id="Assistance">
        <source>Assistance</source>
        <extracomment>Assistance</extracomment>
        <translation>Cómo se usa</translation>
    </message>
    <message id="Result">
        <source>Result</source>
        <extracomment>The final result in solution view</extracomment>
        <translation>Resultado</translation>
    </message>
    <message id="Input">
        <source>Input</source>
        <extracomment>Pagebar title for main calculate view</extracomment>
        <translation>Datos</translation>
    </message>
    <message id="Calculate Title">
        <source>Calculate Title</source>
        <extracomment>Toolbar title for calculate view</extracomment>
        <translation>Crecimiento y decrecimiento</translation>
    </message>
    <message id="Clear">
        <source>Clear</source>
        <extracomment>Clear</extracomment>
        <translation>Borrar</translation>
    </message>
    <message id="noSolutionYet">
        <source>noSolutionYet</source>
        <extracomment>Shown on the result page before the first calculation</extracomment>
        <translation>Introduce tres de las cuatro magnitudes y pulsa ✓ para ver aquí la solución.</translation>
    </message>
    <message id="sharingImageQualityTitle">
        <source>sharingImageQualityTitle</source>
        <extracomment>Title of the alert shown while the share image is made</extracomment>
        <translation>Compartir la solución</translation>
    </message>
    <message id="sharingImageQualityText">
        <source>sharingImageQualityText</source>
        <extracomment>Message of the alert shown while the share image is made</extracomment>
        <translation>Tu solución se está dibujando como una sola imagen con todos los pasos y el gráfico. Toca Aceptar para guardarla; también se copia al portapapeles.</translation>
    </message>
    <message id="shareButtonTitle">
        <source>shareButtonTitle</source>
        <extracomment>Accessible name of the share button on the result page</extracomment>
        <translation>Compartir</translation>
    </message>
    <message id="shareImageSaveTitle">
        <source>shareImageSaveTitle</source>
        <extracomment>Title of the dialog that saves the share image</extracomment>
        <translation>Guardar la solución como imagen</translation>
    </message>
    <message id="shareImageSaved">
        <source>shareImageSaved</source>
        <extracomment>Toast after the share image was saved; it is on the clipboard too</extracomment>
        <translation>Imagen guardada y copiada al portapapeles</translation>
    </message>
    <message id="shareImageSaveFailed">
        <source>shareImageSaveFailed</source>
        <extracomment>Toast when the share image cannot be saved</extracomment>
        <translation>No se pudo guardar la imagen</translation>
    </message>
    <message id="Fill in your given numbers:">
        <source>Fill in your given numbers:</source>
        <extracomment>Fill in your given numbers:</extracomment>
        <translation>Introduce tres de las cuatro magnitudes:</translation>
    </message>
    <message id="segmentFactor">
        <source>segmentFactor</source>
        <extracomment>Growth mode switch: growth given as a factor a</extracomment>
        <translation>Factor a</translation>
    </message>
    <message id="segmentRate">
        <source>segmentRate</source>
        <extracomment>Growth mode switch: growth given as a rate r</extracomment>
        <translation>Tasa r</translation>
    </message>
    <message id="segmentPercentage">
        <source>segmentPercentage</source>
        <extracomment>Growth mode switch: growth given as a percentage p</extracomment>
        <translation>Porcentaje p</translation>
    </message>
    <message id="Your Input">
        <source>Your Input</source>
        <extracomment>The input title in solution view</extracomment>
        <translation>Tus datos</translation>
    </message>
    <message id="Expand">
        <source>Expand</source>
        <extracomment>Expand</extracomment>
        <translation>Amplificar</translation>
    </message>
    <message id="Modified Input">
        <source>Modified Input</source>
        <extracomment>Modified Input</extracomment>
        <translation>Datos transformados</translation>
    </message>
    <message id="recommendedVideoIfUnclear">
        <source>recommendedVideoIfUnclear</source>
        <extracomment>Recommended video if unclear</extracomment>
        <translation>Vídeo recomendado si algo no queda claro</translation>
    </message>
    <message id="touchTounlock">
        <source>touchTounlock</source>
        <extracomment>Touch to unlock</extracomment>
        <translation>Toca para desbloquear los vídeos</translation>
    </message>
    <message id="dsgvoYoutubeTitle">
        <source>dsgvoYoutubeTitle</source>
        <extracomment>Youtube Privacy Policy</extracomment>
        <translation>Vídeos de YouTube</translation>
    </message>
    <message id="dsgvoYoutubeText">
        <source>dsgvoYoutubeText</source>
        <extracomment>Youtube Dsgvo Text</extracomment>
        <translation>Los vídeos tutoriales los reproduce YouTube. Si aceptas, la app los carga desde YouTube, que recibe entonces tu dirección IP y datos de tu dispositivo y puede guardar cookies. No se carga nada de YouTube antes de que aceptes. Puedes retirar tu consentimiento en cualquier momento con el botón del candado sobre los vídeos.</translation>
    </message>
    <message id="dsgvoAccept">
        <source>dsgvoAccept</source>
        <extracomment>Accept</extracomment>
        <translation>Aceptar</translation>
    </message>
    <message id="dsgvoDecline">
        <source>dsgvoDecline</source>
        <extracomment>Decline</extracomment>
        <translation>Rechazar</translation>
    </message>
    <message id="Cancel">
        <source>Cancel</source>
        <extracomment>Cancel</extracomment>
        <translation>Cancelar</translation>
    </message>
    <message id="Addition">
        <source>Addition</source>
        <extracomment>to add/ to sum</extracomment>
        <translation>Sumar</translation>
    </message>
    <message id="Subtraction">
        <source>Subtraction</source>
        <extracomment>to subtract</extracomment>
        <translation>Restar</translation>
    </message>
    <message id="Multiplication">
        <source>Multiplication</source>
        <extracomment>to multiply</extracomment>
        <translation>Multiplicar</translation>
    </message>
    <message id="Division">
        <source>Division</source>
        <extracomment>to devide</extracomment>
        <translation>Dividir</translation>
    </message>
    <message id="Rate">
        <source>Rate</source>
        <extracomment>Rate</extracomment>
        <translation>Valorar</translation>
    </message>
    <message id="Send">
        <source>Send</source>
        <extracomment>Send</extracomment>
        <translation>Enviar</translation>
    </message>
    <message id="Close">
        <source>Close</source>
        <extracomment>Close</extracomment>
        <translation>Cerrar</translation>
    </message>
    <message id="Thanks">
        <source>Thanks</source>
        <extracomment>Thanks</extracomment>
        <translation>¡Gracias!</translation>
    </message>
    <message id="Cancel (math)">
        <source>Cancel (math)</source>
        <extracomment>Cancel (math)</extracomment>
        <translation>Simplificar la fracción</translation>
    </message>
    <message id="Extract a root">
        <source>Extract a root</source>
        <extracomment>Extract a root</extracomment>
        <translation>Extraer la raíz</translation>
    </message>
    <message id="Calculate power">
        <source>Calculate power</source>
        <extracomment>Calculate power</extracomment>
        <translation>Calcular la potencia</translation>
    </message>
    <message id="Calculate logarithm">
        <source>Calculate logarithm</source>
        <extracomment>Calculate logarithm</extracomment>
        <translation>Calcular el logaritmo</translation>
    </message>
    <message id="Choosen Formula">
        <source>Choosen Formula</source>
        <extracomment>Choosen Formula</extracomment>
        <translation>Fórmula elegida</translation>
    </message>
    <message id="notEnoughInputValues">
        <source>notEnoughInputValues</source>
        <extracomment>notEnoughInputValues</extracomment>
        <translation>Rellena tres de los cuatro campos.</translation>
    </message>
    <message id="inputParameterError">
        <source>inputParameterError</source>
        <extracomment>inputParameterError</extracomment>
        <translation>Esto no es un número. Revisa el campo marcado.</translation>
    </message>
    <message id="fractionIncomplete">
        <source>fractionIncomplete</source>
        <extracomment>fractionIncomplete</extracomment>
        <translation>Una fracción necesita un número a cada lado de la /.</translation>
    </message>
    <message id="inputZeroInDenominator">
        <source>inputZeroInDenominator</source>
        <extracomment>inputZeroInDenominator</extracomment>
        <translation>El denominador de una fracción no puede ser cero.</translation>
    </message>
    <message id="toManyNaturalConstantsInSubstring">
        <source>toManyNaturalConstantsInSubstring</source>
        <extracomment>toManyNaturalConstantsInSubstring</extracomment>
        <translation>Usa como máximo una constante (π o e) en cada número.</translation>
    </message>
    <message id="naturalConstantInWrongPositionOfSubstring">
        <source>naturalConstantInWrongPositionOfSubstring</source>
        <extracomment>naturalConstantInWrongPositionOfSubstring</extracomment>
        <translation>Una constante o variable debe ir al final del número, como en 2π.</translation>
    </message>
    <message id="toManyVariablesInSubstring">
        <source>toManyVariablesInSubstring</source>
        <extracomment>toManyVariablesInSubstring</extracomment>
        <translation>Un número puede contener como máximo una variable.</translation>
    </message>
    <message id="History">
        <source>History</source>
        <extracomment>Left Menu: navigate to history / Toolbar title for history view</extracomment>
        <translation>Historial</translation>
    </message>
    <message id="Clear History">
        <source>Clear History</source>
        <extracomment>Alert view title for clearing history</extracomment>
        <translation>Borrar el historial</translation>
    </message>
    <message id="Are you sure to delete your whole history?">
        <source>Are you sure to delete your whole history?</source>
        <extracomment>Alert view message for clearing history</extracomment>
        <translation>¿Seguro que quieres borrar todo tu historial?</translation>
    </message>
    <message id="Delete">
        <source>Delete</source>
        <extracomment>Swipe action that deletes one history entry</extracomment>
        <translation>Eliminar</translation>
    </message>
    <message id="introduction">
        <source>introduction</source>
        <extracomment>Left Menu: Introduction</extracomment>
        <translation>Introducción</translation>
    </message>
    <message id="privacyPolicy">
        <source>privacyPolicy</source>
        <extracomment>Left Menu: Privacy Policy</extracomment>
        <translation>Privacidad</translation>
    </message>
    <message id="Discord">
        <source>Discord</source>
        <extracomment>Discord</extracomment>
        <translation>Chat de la comunidad</translation>
    </message>
    <message id="Rate this App">
        <source>Rate this App</source>
        <extracomment>Left Menu: Rate this App</extracomment>
        <translation>Valorar la app</translation>
    </message>
    <message id="Visit us:">
        <source>Visit us:</source>
        <extracomment>Left Menu: Section Header: Contact</extracomment>
        <translation>Visítanos:</translation>
    </message>
    <message id="All in one:">
        <source>All in one:</source>
        <extracomment>Left Menu: Section Header: Multi apps</extracomment>
        <translation>Todo en uno:</translation>
    </message>
    <message id="Other apps:">
        <source>Other apps:</source>
        <extracomment>Left Menu: Section Header: Single apps</extracomment>
        <translation>Otras apps:</translation>
    </message>
    <message id="noInternet">
        <source>noInternet</source>
        <extracomment>No internet</extracomment>
        <translation>Sin conexión a internet</translation>
    </message>
    <message id="OK">
        <source>OK</source>
        <extracomment>OK</extracomment>
        <translation>Aceptar</translation>
    </message>
    <message id="appearanceTitle">
        <source>appearanceTitle</source>
        <extracomment>Side menu: heading of the light/dark appearance choice</extracomment>
        <translation>Apariencia</translation>
    </message>
    <message id="appearanceSystem">
        <source>appearanceSystem</source>
        <extracomment>Appearance choice in the side menu: follow the desktop&apos;s light or dark appearance</extracomment>
        <translation>Sistema</translation>
    </message>
    <message id="appearanceLight">
        <source>appearanceLight</source>
        <extracomment>Appearance choice in the side menu: always light</extracomment>
        <translation>Claro</translation>
    </message>
    <message id="appearanceDark">
        <source>appearanceDark</source>
        <extracomment>Appearance choice in the side menu: always dark</extracomment>
        <translation>Oscuro</translation>
    </message>
    <message id="historyNotSaved">
        <source>historyNotSaved</source>
        <extracomment>Toast when a calculation or a history change could not be written to disk (another copy of the app holds the settings, or the disk is full). It is kept and saved again later.</extracomment>
        <translation>No se pudo guardar tu historial en este momento. Se conserva y se guardará de nuevo con tu próximo cambio.</translation>
    </message>
    <message id="settingsUnreadableTitle">
        <source>settingsUnreadableTitle</source>
        <extracomment>Alert at start when the stored settings and history could not be read. The app starts empty; %1 is where the unreadable file was kept.</extracomment>
        <translation>No se pudieron leer los datos guardados</translation>
    </message>
    <message id="settingsUnreadableMessage">
        <source>settingsUnreadableMessage</source>
        <extracomment>Alert at start when the stored settings and history could not be read. The app starts empty; %1 is where the unreadable file was kept.</extracomment>
        <translation>No se pudieron leer tus ajustes ni tu historial, así que la app se inicia sin ellos. El archivo antiguo se guardó como %1</translation>
    </message>
    <message id="next">
        <source>next</source>
        <extracomment>Next</extracomment>
        <translation>Siguiente</translation>
    </message>
    <message id="letsStart">
        <source>letsStart</source>
        <extracomment>Let&apos;s start</extracomment>
        <translation>¡Empecemos!</translation>
    </message>
    <message id="onboardingA">
        <source>onboardingA</source>
        <extracomment>onboardingA</extracomment>
        <translation>¡Bienvenido a «§appname»! Escribe con el teclado tres de los cuatro valores de N(t) = N₀ · aᵗ, deja vacío el cuarto campo y la calculadora hallará el valor que falta.</translation>
    </message>
    <message id="onboardingB">
        <source>onboardingB</source>
        <extracomment>onboardingB</extracomment>
        <translation>Elige cómo se da el crecimiento: como factor a, como tasa r (a = 1 + r) o como porcentaje p (a = 1 + p/100). En cada campo puedes usar fracciones como 3/4, paréntesis, π y e.</translation>
    </message>
    <message id="onboardingC">
        <source>onboardingC</source>
        <extracomment>onboardingC</extracomment>
        <translation>Toca Calcular: obtienes el valor que falta junto con todos los pasos de la resolución, escritos como fórmulas y con fracciones exactas siempre que se pueda.</translation>
    </message>
    <message id="onboardingD">
        <source>onboardingD</source>
        <extracomment>onboardingD</extracomment>
        <translation>Debajo de los pasos, el gráfico dibuja la curva de crecimiento o decrecimiento. Tócala o señálala para leer el valor en cualquier momento.</translation>
    </message>
    <message id="onboardingE">
        <source>onboardingE</source>
        <extracomment>onboardingE</extracomment>
        <translation>Cada cálculo se guarda en el historial del menú lateral. Elige uno para devolver sus valores a la calculadora, ¡y a empezar!</translation>
    </message>
    <message id="onboardingYoutube1">
        <source>onboardingYoutube1</source>
        <extracomment>onboardingYoutube1</extracomment>
        <translation>Debajo de una solución, «§appname» recomienda vídeos tutoriales cortos. Al principio están cubiertos: al reproducirlos se conecta con el servicio de vídeo.</translation>
    </message>
    <message id="onboardingYoutube2">
        <source>onboardingYoutube2</source>
        <extracomment>onboardingYoutube2</extracomment>
        <translation>Para ver los vídeos, toca el botón que los cubre y acepta las condiciones de privacidad del servicio de vídeo.</translation>
    </message>
    <message id="onboardingYoutube3">
        <source>onboardingYoutube3</source>
        <extracomment>onboardingYoutube3</extracomment>
        <translation>El botón del candado junto a los vídeos vuelve a abrir esas condiciones. Si las rechazas allí, los vídeos se cubren de nuevo.</translation>
    </message>
    <message id="onboardingYoutube4">
        <source>onboardingYoutube4</source>
        <extracomment>onboardingYoutube4</extracomment>
        <translation>Toca un vídeo para reproducirlo ahí mismo, debajo de tu solución.</translation>
    </message>
    <message id="onboardingYoutube5">
        <source>onboardingYoutube5</source>
        <extracomment>onboardingYoutube5</extracomment>
        <translation>El botón de ayuda te trae de vuelta a esta guía siempre que la necesites.</translation>
    </message>
    <message id="dsgvoTitlePro">
        <source>dsgvoTitlePro</source>
        <extracomment>Privacy Policy</extracomment>
        <translation>Privacidad</translation>
    </message>
    <message id="dsgvoTextPro">
        <source>dsgvoTextPro</source>
        <extracomment>dsgvoTextPro</extracomment>
        <translation>Tus cálculos, tu historial y tus ajustes se guardan en este dispositivo.

La app guarda en este dispositivo un registro de análisis: qué pantallas y botones usas y, de cada cálculo, sus datos y los pasos de la solución (también cuando compartes una solución o la vuelves a abrir desde el historial). Si hay una dirección de análisis configurada, el registro se envía allí. «Borrar el historial» también quita los cálculos de este registro. Puedes desactivar el análisis en el menú lateral; mientras está desactivado, no se registra ni se envía nada.

Los vídeos tutoriales solo se conectan con el servicio de vídeo después de que aceptes sus condiciones de privacidad.</translation>
    </message>
    <message id="languageSetting">
        <source>languageSetting</source>
        <extracomment>Left Menu: the app&apos;s language</extracomment>
        <translation>Idioma</translation>
    </message>
    <message id="languageSystem">
        <source>languageSystem</source>
        <extracomment>Language setting: follow the desktop&apos;s language</extracomment>
        <translation>Sistema</translation>
    </message>
    <message id="languageNextStart">
        <source>languageNextStart</source>
        <extracomment>Language setting: the choice applies from the next start</extracomment>
        <translation>El idioma elegido se aplicará la próxima vez que abras la app.</translation>
    </message>
    <message id="modePictureFactorTitle">
        <source>modePictureFactorTitle</source>
        <extracomment>Mode picture: growth given as a factor a</extracomment>
        <translation>Crecimiento como factor a</translation>
    </message>
    <message id="modePictureFactorNote">
        <source>modePictureFactorNote</source>
        <extracomment>Mode picture: what the factor a tells (keep the formulas)</extracomment>
        <translation>a &gt; 1 crece, 0 &lt; a &lt; 1 decrece</translation>
    </message>
    <message id="modePictureRateTitle">
        <source>modePictureRateTitle</source>
        <extracomment>Mode picture: growth given as a rate r</extracomment>
        <translation>Crecimiento como tasa r</translation>
    </message>
    <message id="modePictureRateNote">
        <source>modePictureRateNote</source>
        <extracomment>Mode picture: how the rate r gives the factor (keep the formulas)</extracomment>
        <translation>a = 1 + r;  r &lt; 0 decrece</translation>
    </message>
    <message id="modePicturePercentageTitle">
        <source>modePicturePercentageTitle</source>
        <extracomment>Mode picture: growth given as a percentage p</extracomment>
        <translation>Crecimiento como porcentaje p</translation>
    </message>
    <message id="modePicturePercentageNote">
        <source>modePicturePercentageNote</source>
        <extracomment>Mode picture: how the percentage p gives the factor (keep the formulas)</extracomment>
        <translation>a = 1 + p/100;  p &lt; 0 decrece</translation>
    </message>
    <message id="manualTitle">
        <source>manualTitle</source>
        <extracomment>Manual picture: title</extracomment>
        <translation>Cómo introducir tus números</translation>
    </message>
    <message id="manualIntro1">
        <source>manualIntro1</source>
        <extracomment>Manual picture: introduction, first of two lines (about 38 characters each)</extracomment>
        <translation>Introduce tres de las cuatro magnitudes;</translation>
    </message>
    <message id="manualIntro2">
        <source>manualIntro2</source>
        <extracomment>Manual picture: introduction, second line</extracomment>
        <translation>la calculadora halla la cuarta.</translation>
    </message>
    <message id="manualStep1">
        <source>manualStep1</source>
        <extracomment>Manual picture: heading of step 1</extracomment>
        <translation>Elige cómo se da el crecimiento</translation>
    </message>
    <message id="manualFactor">
        <source>manualFactor</source>
        <extracomment>Manual picture: label of the factor box (short)</extracomment>
        <translation>a · factor</translation>
    </message>
    <message id="manualRate">
        <source>manualRate</source>
        <extracomment>Manual picture: label of the rate box (short)</extracomment>
        <translation>r · tasa</translation>
    </message>
    <message id="manualPercentage">
        <source>manualPercentage</source>
        <extracomment>Manual picture: label of the percentage box (short)</extracomment>
        <translation>p · porcentaje</translation>
    </message>
    <message id="manualSameGrowth">
        <source>manualSameGrowth</source>
        <extracomment>Manual picture: the three examples mean the same growth</extracomment>
        <translation>Los tres significan +5 % por unidad de tiempo.</translation>
    </message>
    <message id="manualDecay">
        <source>manualDecay</source>
        <extracomment>Manual picture: how decay is entered</extracomment>
        <translation>Decrecimiento: a menor que 1 (a = 0.95), o r, p negativos.</translation>
    </message>
    <message id="manualStep2">
        <source>manualStep2</source>
        <extracomment>Manual picture: heading of step 2</extracomment>
        <translation>Rellena tres de los cuatro campos</translation>
    </message>
    <message id="manualEmpty1">
        <source>manualEmpty1</source>
        <extracomment>Manual picture: the empty field, first of two lines</extracomment>
        <translation>El campo vacío se calcula; se vuelve</translation>
    </message>
    <message id="manualEmpty2">
        <source>manualEmpty2</source>
        <extracomment>Manual picture: the empty field, second line</extracomment>
        <translation>gris cuando los otros tres tienen un número.</translation>
    </message>
    <message id="manualStep3">
        <source>manualStep3</source>
        <extracomment>Manual picture: heading of step 3</extracomment>
        <translation>Escribe con el teclado</translation>
    </message>
    <message id="manualDecimal">
        <source>manualDecimal</source>
        <extracomment>Manual picture: keypad example 12.5</extracomment>
        <translation>número decimal, con punto</translation>
    </message>
    <message id="manualFraction">
        <source>manualFraction</source>
        <extracomment>Manual picture: keypad example 3/4</extracomment>
        <translation>fracción; también (1)/(3)</translation>
    </message>
    <message id="manualConstant">
        <source>manualConstant</source>
        <extracomment>Manual picture: keypad example 2π, e</extracomment>
        <translation>π o e, al final de un número</translation>
    </message>
    <message id="manualSign">
        <source>manualSign</source>
        <extracomment>Manual picture: the sign key</extracomment>
        <translation>cambia el signo</translation>
    </message>
    <message id="manualDelete">
        <source>manualDelete</source>
        <extracomment>Manual picture: the delete key</extracomment>
        <translation>borra antes del cursor</translation>
    </message>
    <message id="manualStep4">
        <source>manualStep4</source>
        <extracomment>Manual picture: heading of step 4 (✓ is the calculate key)</extracomment>
        <translation>Pulsa ✓ para calcular</translation>
    </message>
    <message id="manualResult1">
        <source>manualResult1</source>
        <extracomment>Manual picture: what the result page shows, first of two lines</extracomment>
        <translation>La página de resultado muestra cada paso y la</translation>
    </message>
    <message id="manualResult2">
        <source>manualResult2</source>
        <extracomment>Manual picture: what the result page shows, second line</extracomment>
        <translation>curva de crecimiento; el historial guarda tus datos.</translation>
    </message>
    <message id="manualOrange">
        <source>manualOrange</source>
        <extracomment>Manual picture: meaning of an orange field</extracomment>
        <translation>naranja: falta este campo</translation>
    </message>
    <message id="manualRed">
        <source>manualRed</source>
        <extracomment>Manual picture: meaning of a red field</extracomment>
        <translation>rojo: este dato no se puede leer</translation>
    </message>
    <message id="manualClear">
        <source>manualClear</source>
        <extracomment>Manual picture: what Clear does</extracomment>
        <translation>Borrar vacía todos los campos</translation>
    </message>
    <message id="manualZoom">
        <source>manualZoom</source>
        <extracomment>Manual picture: how to zoom the picture</extracomment>
        <translation>Pellizca o mantén Ctrl y desplázate para hacer zoom.</translation>
    </message>
    <message id="shortcutBack">
        <source>shortcutBack</source>
        <extracomment>Manual, keyboard shortcut: Esc goes back from the result or history to the input, closes sheets, menus and alerts</extracomment>
        <translation>Volver a los datos; cerrar un panel, un menú o un aviso</translation>
    </message>
    <message id="shortcutClipboard">
        <source>shortcutClipboard</source>
        <extracomment>Manual, keyboard shortcut: copy, cut and paste in the fields; on the result page Ctrl+C copies the result</extracomment>
        <translation>Copiar, cortar y pegar en un campo; en la página de resultado, Ctrl+C copia el resultado</translation>
    </message>
    <message id="shortcutManual">
        <source>shortcutManual</source>
        <extracomment>Manual, keyboard shortcut: this manual</extracomment>
        <translation>Esta guía</translation>
    </message>
    <message id="manualFocus">
        <source>manualFocus</source>
        <extracomment>Manual picture: legend of the blue border of the field being edited</extracomment>
        <translation>azul: el campo en el que escribes</translation>
    </message>
    <message id="speechEquals">
        <source>speechEquals</source>
        <extracomment>Spoken formula for screen readers: an equation; %1 the left side, %2 the right side</extracomment>
        <translation>%1 es igual a %2</translation>
    </message>
    <message id="speechPlus">
        <source>speechPlus</source>
        <extracomment>Spoken formula: the plus sign</extracomment>
        <translation>más</translation>
    </message>
    <message id="speechMinus">
        <source>speechMinus</source>
        <extracomment>Spoken formula: the minus of a subtraction (5 − 2)</extracomment>
        <translation>menos</translation>
    </message>
    <message id="speechNegative">
        <source>speechNegative</source>
        <extracomment>Spoken formula: the sign of a negative number (−0.1 in 1 + (−0.1)), not a subtraction</extracomment>
        <translation>menos</translation>
    </message>
    <message id="speechTimes">
        <source>speechTimes</source>
        <extracomment>Spoken formula: the multiplication dot</extracomment>
        <translation>por</translation>
    </message>
    <message id="speechDividedBy">
        <source>speechDividedBy</source>
        <extracomment>Spoken formula: division (: or /)</extracomment>
        <translation>dividido entre</translation>
    </message>
    <message id="speechApproximately">
        <source>speechApproximately</source>
        <extracomment>Spoken formula: the approximately-equal sign; %1 the left side, %2 the right side</extracomment>
        <translation>%1 es aproximadamente %2</translation>
    </message>
    <message id="speechLessThan">
        <source>speechLessThan</source>
        <extracomment>Spoken formula: %1 &lt; %2, %1 being the smaller side</extracomment>
        <translation>%1 es menor que %2</translation>
    </message>
    <message id="speechGreaterThan">
        <source>speechGreaterThan</source>
        <extracomment>Spoken formula: %1 &gt; %2, %1 being the greater side</extracomment>
        <translation>%1 es mayor que %2</translation>
    </message>
    <message id="speechBothSides">
        <source>speechBothSides</source>
        <extracomment>Spoken formula: the bar before the operation applied to both sides of an equation (| :100)</extracomment>
        <translation>en ambos lados:</translation>
    </message>
    <message id="speechLogBothSides">
        <source>speechLogBothSides</source>
        <extracomment>Spoken formula: the step that takes the logarithm to the base %1 of both sides of an equation (| log₀.₉)</extracomment>
        <translation>aplicar el logaritmo en base %1 a ambos lados</translation>
    </message>
    <message id="speechRootBothSides">
        <source>speechRootBothSides</source>
        <extracomment>Spoken formula: the step that takes the root of degree %1 of both sides of an equation (| ⁵√ )</extracomment>
        <translation>extraer la raíz de índice %1 en ambos lados</translation>
    </message>
    <message id="speechFraction">
        <source>speechFraction</source>
        <extracomment>Spoken formula: a fraction; %1 numerator, %2 denominator</extracomment>
        <translation>la fracción %1 sobre %2</translation>
    </message>
    <message id="speechPower">
        <source>speechPower</source>
        <extracomment>Spoken formula: a power; %1 base, %2 exponent</extracomment>
        <translation>%1 elevado a %2</translation>
    </message>
    <message id="speechSquareRoot">
        <source>speechSquareRoot</source>
        <extracomment>Spoken formula: square root of %1</extracomment>
        <translation>raíz cuadrada de %1</translation>
    </message>
    <message id="speechRoot">
        <source>speechRoot</source>
        <extracomment>Spoken formula: root of %1 with the degree %2</extracomment>
        <translation>raíz de índice %2 de %1</translation>
    </message>
    <message id="speechLogBase">
        <source>speechLogBase</source>
        <extracomment>Spoken formula: logarithm to the base %1 of %2</extracomment>
        <translation>logaritmo en base %1 de %2</translation>
    </message>
    <message id="speechLog">
        <source>speechLog</source>
        <extracomment>Spoken formula: logarithm of %1</extracomment>
        <translation>logaritmo de %1</translation>
    </message>
    <message id="speechFunctionOf">
        <source>speechFunctionOf</source>
        <extracomment>Spoken formula: a function %1 applied to %2 (N of t)</extracomment>
        <translation>%1 de %2</translation>
    </message>
    <message id="speechSubscript">
        <source>speechSubscript</source>
        <extracomment>Spoken formula: %1 with the index %2 (N zero)</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message id="speechZero">
        <source>speechZero</source>
        <extracomment>Spoken formula: the index 0 (N zero)</extracomment>
        <translation>cero</translation>
    </message>
    <message id="speechPi">
        <source>speechPi</source>
        <extracomment>Spoken formula: the constant pi</extracomment>
        <translation>pi</translation>
    </message>
    <message id="speechOpenBracket">
        <source>speechOpenBracket</source>
        <extracomment>Spoken formula: an opening bracket</extracomment>
        <translation>abre paréntesis</translation>
    </message>
    <message id="speechCloseBracket">
        <source>speechCloseBracket</source>
        <extracomment>Spoken formula: a closing bracket</extracomment>
        <translation>cierra paréntesis</translation>
    </message>
    <message id="pasteLeftOutCharacters">
        <source>pasteLeftOutCharacters</source>
        <extracomment>Toast after pasting into a field: %0 lists the characters that no key types</extracomment>
        <translation>Se omitió lo que no tiene tecla: %0</translation>
    </message>
    <message id="copiedToClipboard">
        <source>copiedToClipboard</source>
        <extracomment>Toast after the result or steps were put on the clipboard</extracomment>
        <translation>Copiado al portapapeles</translation>
    </message>
    <message id="copyStep">
        <source>copyStep</source>
        <extracomment>Solution page: button beside a step that copies its LaTeX</extracomment>
        <translation>Copiar</translation>
    </message>
    <message id="copyStepTip">
        <source>copyStepTip</source>
        <extracomment>Tip of the Copy button beside a step</extracomment>
        <translation>Copiar este paso como LaTeX</translation>
    </message>
    <message id="copyAllSteps">
        <source>copyAllSteps</source>
        <extracomment>Solution page: button that copies every step as one LaTeX align* block</extracomment>
        <translation>Copiar todos los pasos como LaTeX</translation>
    </message>
    <message id="menuButtonName">
        <source>menuButtonName</source>
        <extracomment>Name and tip of the toolbar button that opens the side menu</extracomment>
        <translation>Menú</translation>
    </message>
    <message id="changeSignKeyName">
        <source>changeSignKeyName</source>
        <extracomment>Name and tip of the keypad key that turns the number in the field negative or positive</extracomment>
        <translation>Cambiar el signo</translation>
    </message>
    <message id="calculateButtonName">
        <source>calculateButtonName</source>
        <extracomment>Name and tip of the keypad key that calculates</extracomment>
        <translation>Calcular</translation>
    </message>
    <message id="editHistory">
        <source>editHistory</source>
        <extracomment>Name and tip of the history&apos;s edit button (delete and reorder rows)</extracomment>
        <translation>Editar</translation>
    </message>
    <message id="historyEmptyHint">
        <source>historyEmptyHint</source>
        <extracomment>Shown on the history page while it holds no calculation</extracomment>
        <translation>Aún no hay cálculos. Cada cálculo que hagas se guarda aquí.</translation>
    </message>
    <message id="historyRowDeleted">
        <source>historyRowDeleted</source>
        <extracomment>History: the bar shown after a row was deleted, with the Undo button</extracomment>
        <translation>Cálculo eliminado</translation>
    </message>
    <message id="undoDelete">
        <source>undoDelete</source>
        <extracomment>History: button that puts the deleted row back</extracomment>
        <translation>Deshacer</translation>
    </message>
    <message id="shortcutsHeading">
        <source>shortcutsHeading</source>
        <extracomment>Heading of the list of keyboard shortcuts in the manual</extracomment>
        <translation>Teclado</translation>
    </message>
    <message id="shortcutCalculate">
        <source>shortcutCalculate</source>
        <extracomment>Manual, keyboard shortcut: Enter calculates</extracomment>
        <translation>Calcular</translation>
    </message>
    <message id="shortcutCaret">
        <source>shortcutCaret</source>
        <extracomment>Manual, keyboard shortcut: caret keys in the fields (Shift selects, Ctrl jumps a number)</extracomment>
        <translation>Mover el cursor; con Mayús seleccionar, con Ctrl saltar de número en número</translation>
    </message>
    <message id="shortcutUndo">
        <source>shortcutUndo</source>
        <extracomment>Manual, keyboard shortcut: undo and redo in the fields</extracomment>
        <translation>Deshacer y rehacer en los campos</translation>
    </message>
    <message id="shortcutSave">
        <source>shortcutSave</source>
        <extracomment>Manual, keyboard shortcut: save the share image</extracomment>
        <translation>Guardar la imagen para compartir</translation>
    </message>
    <message id="shortcutHistory">
        <source>shortcutHistory</source>
        <extracomment>Manual, keyboard shortcut: open the history</extracomment>
        <translation>Historial</translation>
    </message>
    <message id="shortcutNew">
        <source>shortcutNew</source>
        <extracomment>Manual, keyboard shortcut: new calculation (Clear)</extracomment>
        <translation>Nuevo cálculo</translation>
    </message>
    <message id="shortcutQuit">
        <source>shortcutQuit</source>
        <extracomment>Manual, keyboard shortcut: quit the app</extracomment>
        <translation>Salir</translation>
    </message>
    <message id="pictureGrowthFactor">
        <source>pictureGrowthFactor</source>
        <extracomment>Onboarding picture of the growth modes: the word beside the letter a (short)</extracomment>
        <translation>factor de crecimiento</translation>
    </message>
    <message id="pictureRate">
        <source>pictureRate</source>
        <extracomment>Onboarding picture of the growth modes: the word beside the letter r (short)</extracomment>
        <translation>tasa</translation>
    </message>
    <message id="picturePercentage">
        <source>picturePercentage</source>
        <extracomment>Onboarding picture of the growth modes: the word beside the letter p (short)</extracomment>
        <translation>porcentaje</translation>
    </message>
    <message id="exportPdf">
        <source>exportPdf</source>
        <extracomment>Solution page: button that saves the whole solution as a PDF document</extracomment>
        <translation>Exportar como PDF</translation>
    </message>
    <message id="printSolution">
        <source>printSolution</source>
        <extracomment>Solution page: button that prints the whole solution; also the print dialog&apos;s title</extracomment>
        <translation>Imprimir</translation>
    </message>
    <message id="pdfSaveTitle">
        <source>pdfSaveTitle</source>
        <extracomment>Title of the dialog that saves the solution as a PDF document</extracomment>
        <translation>Guardar la solución como PDF</translation>
    </message>
    <message id="pdfSaved">
        <source>pdfSaved</source>
        <extracomment>Toast after the solution was saved as PDF; %1 the file</extracomment>
        <translation>PDF guardado: %1</translation>
    </message>
    <message id="pdfNotSaved">
        <source>pdfNotSaved</source>
        <extracomment>Toast when the solution could not be saved as PDF; %1 the reason</extracomment>
        <translation>No se pudo guardar el PDF: %1</translation>
    </message>
    <message id="printFailed">
        <source>printFailed</source>
        <extracomment>Toast when the printer could not be used</extracomment>
        <translation>No se pudo imprimir la solución</translation>
    </message>
    <message id="solutionDocumentTitle">
        <source>solutionDocumentTitle</source>
        <extracomment>Heading of the printed solution and the title of its PDF</extracomment>
        <translation>Crecimiento y decrecimiento exponencial: solución</translation>
    </message>
    <message id="solutionDocumentFooter">
        <source>solutionDocumentFooter</source>
        <extracomment>Foot of every page of the printed solution: %1 the app&apos;s name, %2 the date</extracomment>
        <translation>%1 · %2</translation>
    </message>
    <message id="shortcutPrint">
        <source>shortcutPrint</source>
        <extracomment>Manual, keyboard shortcut: print the solution</extracomment>
        <translation>Imprimir la solución</translation>
    </message>
    <message id="licences">
        <source>licences</source>
        <extracomment>Left Menu: the app's version and the licences of the app and of the fonts it carries / Toolbar title of that screen</extracomment>
        <translation>Licencias</translation>
    </message>
    <message id="licencesVersion">
        <source>licencesVersion</source>
        <extracomment>Licences: the app's version; %1 is the version number</extracomment>
        <translation>Versión %1</translation>
    </message>
    <message id="licencesAppLicence">
        <source>licencesAppLicence</source>
        <extracomment>Licences: the app's licence; %1 is the licence's English name</extracomment>
        <translation>Esta aplicación es software libre bajo la %1.</translation>
    </message>
    <message id="licencesBundled">
        <source>licencesBundled</source>
        <extracomment>Licences: heading above the fonts and other parts the app carries from others</extracomment>
        <translation>Fuentes y otras partes de terceros</translation>
    </message>
    <message id="licencesShowText">
        <source>licencesShowText</source>
        <extracomment>Licences: button that opens the full text of a licence</extracomment>
        <translation>Mostrar texto de la licencia</translation>
    </message>
    <message id="licencesHideText">
        <source>licencesHideText</source>
        <extracomment>Licences: button that closes the full text of a licence</extracomment>
        <translation>Ocultar texto de la licencia</translation>
    </message>
    <message id="analyticsSetting">
        <source>analyticsSetting</source>
        <extracomment>Left Menu: usage analytics</extracomment>
        <translation>Análisis de uso</translation>
    </message>
    <message id="analyticsOn">
        <source>analyticsOn</source>
        <extracomment>Analytics switch: on</extracomment>
        <translation>Activado</translation>
    </message>
    <message id="analyticsOff">
        <source>analyticsOff</source>
        <extracomment>Analytics switch: off</extracomment>
        <translation>Desactivado</translation>
    </message>
    <message id="growthUndeterminedAtTimeZero">
        <source>growthUndeterminedAtTimeZero</source>
        <extracomment>growthUndeterminedAtTimeZero</extracomment>
        <translation>Con t = 0 no se puede determinar el crecimiento: ahí cualquier crecimiento da N(t) = N0. Introduce un tiempo distinto de 0.</translation>
    </message>
</context>
</TS>
