<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="en">
<context>
    <name></name>
    <message id="AppName">
        <source>AppName</source>
        <extracomment>The app&apos;s display name</extracomment>
        <translation>Crescimento e decaimento</translation>
    </message>
    <message id="Assistance">
        <source>Assistance</source>
        <extracomment>Assistance</extracomment>
        <translation>Como usar</translation>
    </message>
    <message id="Result">
        <source>Result</source>
        <extracomment>The final result in solution view</extracomment>
        <translation>Resultado</translation>
    </message>
    <message id="Input">
        <source>Input</source>
        <extracomment>Pagebar title for main calculate view</extracomment>
        <translation>Dados</translation>
    </message>
    <message id="Calculate Title">
        <source>Calculate Title</source>
        <extracomment>Toolbar title for calculate view</extracomment>
        <translation>Crescimento e decaimento</translation>
    </message>
    <message id="Clear">
        <source>Clear</source>
        <extracomment>Clear</extracomment>
        <translation>Limpar</translation>
    </message>
    <message id="noSolutionYet">
        <source>noSolutionYet</source>
        <extracomment>Shown on the result page before the first calculation</extracomment>
        <translation>Preencha três das quatro grandezas e toque em ✓ para ver a solução aqui.</translation>
    </message>
    <message id="sharingImageQualityTitle">
        <source>sharingImageQualityTitle</source>
        <extracomment>Title of the alert shown while the share image is made</extracomment>
        <translation>Compartilhar a solução</translation>
    </message>
    <message id="sharingImageQualityText">
        <source>sharingImageQualityText</source>
        <extracomment>Message of the alert shown while the share image is made</extracomment>
        <translation>Sua solução está sendo desenhada como uma única imagem com todos os passos e o gráfico. Toque em OK para salvá-la; ela também é copiada para a área de transferência.</translation>
    </message>
    <message id="shareButtonTitle">
        <source>shareButtonTitle</source>
        <extracomment>Accessible name of the share button on the result page</extracomment>
        <translation>Compartilhar</translation>
    </message>
    <message id="shareImageSaveTitle">
        <source>shareImageSaveTitle</source>
        <extracomment>Title of the dialog that saves the share image</extracomment>
        <translation>Salvar a solução como imagem</translation>
    </message>
    <message id="shareImageSaved">
        <source>shareImageSaved</source>
        <extracomment>Toast after the share image was saved; it is on the clipboard too</extracomment>
        <translation>Imagem salva e copiada para a área de transferência</translation>
    </message>
    <message id="shareImageSaveFailed">
        <source>shareImageSaveFailed</source>
        <extracomment>Toast when the share image cannot be saved</extracomment>
        <translation>Não foi possível salvar a imagem</translation>
    </message>
    <message id="Fill in your given numbers:">
        <source>Fill in your given numbers:</source>
        <extracomment>Fill in your given numbers:</extracomment>
        <translation>Preencha três das quatro grandezas:</translation>
    </message>
    <message id="segmentFactor">
        <source>segmentFactor</source>
        <extracomment>Growth mode switch: growth given as a factor a</extracomment>
        <translation>Fator a</translation>
    </message>
    <message id="segmentRate">
        <source>segmentRate</source>
        <extracomment>Growth mode switch: growth given as a rate r</extracomment>
        <translation>Taxa r</translation>
    </message>
    <message id="segmentPercentage">
        <source>segmentPercentage</source>
        <extracomment>Growth mode switch: growth given as a percentage p</extracomment>
        <translation>Porcentagem p</translation>
    </message>
    <message id="Your Input">
        <source>Your Input</source>
        <extracomment>The input title in solution view</extracomment>
        <translation>Seus dados</translation>
    </message>
    <message id="Expand">
        <source>Expand</source>
        <extracomment>Expand</extracomment>
        <translation>Amplificar</translation>
    </message>
    <message id="Modified Input">
        <source>Modified Input</source>
        <extracomment>Modified Input</extracomment>
        <translation>Dados transformados</translation>
    </message>
    <message id="recommendedVideoIfUnclear">
        <source>recommendedVideoIfUnclear</source>
        <extracomment>Recommended video if unclear</extracomment>
        <translation>Vídeo recomendado se algo não ficou claro</translation>
    </message>
    <message id="touchTounlock">
        <source>touchTounlock</source>
        <extracomment>Touch to unlock</extracomment>
        <translation>Toque para desbloquear os vídeos</translation>
    </message>
    <message id="dsgvoYoutubeTitle">
        <source>dsgvoYoutubeTitle</source>
        <extracomment>Youtube Privacy Policy</extracomment>
        <translation>Vídeos do YouTube</translation>
    </message>
    <message id="dsgvoYoutubeText">
        <source>dsgvoYoutubeText</source>
        <extracomment>Youtube Dsgvo Text</extracomment>
        <translation>Os vídeos de explicação são reproduzidos pelo YouTube. Ao aceitar, o app os carrega do YouTube, que então recebe seu endereço IP e dados do seu dispositivo e pode gravar cookies. Nada é carregado do YouTube antes de você aceitar. Você pode retirar seu consentimento a qualquer momento pelo botão de cadeado acima dos vídeos.</translation>
    </message>
    <message id="dsgvoAccept">
        <source>dsgvoAccept</source>
        <extracomment>Accept</extracomment>
        <translation>Aceitar</translation>
    </message>
    <message id="dsgvoDecline">
        <source>dsgvoDecline</source>
        <extracomment>Decline</extracomment>
        <translation>Recusar</translation>
    </message>
    <message id="Cancel">
        <source>Cancel</source>
        <extracomment>Cancel</extracomment>
        <translation>Cancelar</translation>
    </message>
    <message id="Addition">
        <source>Addition</source>
        <extracomment>to add/ to sum</extracomment>
        <translation>Somar</translation>
    </message>
    <message id="Subtraction">
        <source>Subtraction</source>
        <extracomment>to subtract</extracomment>
        <translation>Subtrair</translation>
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
        <translation>Avaliar</translation>
    </message>
    <message id="Send">
        <source>Send</source>
        <extracomment>Send</extracomment>
        <translation>Enviar</translation>
    </message>
    <message id="Close">
        <source>Close</source>
        <extracomment>Close</extracomment>
        <translation>Fechar</translation>
    </message>
    <message id="Thanks">
        <source>Thanks</source>
        <extracomment>Thanks</extracomment>
        <translation>Obrigado!</translation>
    </message>
    <message id="Cancel (math)">
        <source>Cancel (math)</source>
        <extracomment>Cancel (math)</extracomment>
        <translation>Simplificar a fração</translation>
    </message>
    <message id="Extract a root">
        <source>Extract a root</source>
        <extracomment>Extract a root</extracomment>
        <translation>Extrair a raiz</translation>
    </message>
    <message id="Calculate power">
        <source>Calculate power</source>
        <extracomment>Calculate power</extracomment>
        <translation>Calcular a potência</translation>
    </message>
    <message id="Calculate logarithm">
        <source>Calculate logarithm</source>
        <extracomment>Calculate logarithm</extracomment>
        <translation>Calcular o logaritmo</translation>
    </message>
    <message id="Choosen Formula">
        <source>Choosen Formula</source>
        <extracomment>Choosen Formula</extracomment>
        <translation>Fórmula escolhida</translation>
    </message>
    <message id="notEnoughInputValues">
        <source>notEnoughInputValues</source>
        <extracomment>notEnoughInputValues</extracomment>
        <translation>Preencha três dos quatro campos.</translation>
    </message>
    <message id="inputParameterError">
        <source>inputParameterError</source>
        <extracomment>inputParameterError</extracomment>
        <translation>Isto não é um número. Confira o campo marcado.</translation>
    </message>
    <message id="fractionIncomplete">
        <source>fractionIncomplete</source>
        <extracomment>fractionIncomplete</extracomment>
        <translation>Uma fração precisa de um número dos dois lados da /.</translation>
    </message>
    <message id="inputZeroInDenominator">
        <source>inputZeroInDenominator</source>
        <extracomment>inputZeroInDenominator</extracomment>
        <translation>O denominador de uma fração não pode ser zero.</translation>
    </message>
    <message id="toManyNaturalConstantsInSubstring">
        <source>toManyNaturalConstantsInSubstring</source>
        <extracomment>toManyNaturalConstantsInSubstring</extracomment>
        <translation>Use no máximo uma constante (π ou e) em cada número.</translation>
    </message>
    <message id="naturalConstantInWrongPositionOfSubstring">
        <source>naturalConstantInWrongPositionOfSubstring</source>
        <extracomment>naturalConstantInWrongPositionOfSubstring</extracomment>
        <translation>Uma constante ou variável deve ficar no fim do número, como em 2π.</translation>
    </message>
    <message id="toManyVariablesInSubstring">
        <source>toManyVariablesInSubstring</source>
        <extracomment>toManyVariablesInSubstring</extracomment>
        <translation>Um número pode conter no máximo uma variável.</translation>
    </message>
    <message id="History">
        <source>History</source>
        <extracomment>Left Menu: navigate to history / Toolbar title for history view</extracomment>
        <translation>Histórico</translation>
    </message>
    <message id="Clear History">
        <source>Clear History</source>
        <extracomment>Alert view title for clearing history</extracomment>
        <translation>Limpar o histórico</translation>
    </message>
    <message id="Are you sure to delete your whole history?">
        <source>Are you sure to delete your whole history?</source>
        <extracomment>Alert view message for clearing history</extracomment>
        <translation>Tem certeza de que quer apagar todo o seu histórico?</translation>
    </message>
    <message id="Delete">
        <source>Delete</source>
        <extracomment>Swipe action that deletes one history entry</extracomment>
        <translation>Apagar</translation>
    </message>
    <message id="introduction">
        <source>introduction</source>
        <extracomment>Left Menu: Introduction</extracomment>
        <translation>Introdução</translation>
    </message>
    <message id="privacyPolicy">
        <source>privacyPolicy</source>
        <extracomment>Left Menu: Privacy Policy</extracomment>
        <translation>Privacidade</translation>
    </message>
    <message id="Discord">
        <source>Discord</source>
        <extracomment>Discord</extracomment>
        <translation>Chat da comunidade</translation>
    </message>
    <message id="Rate this App">
        <source>Rate this App</source>
        <extracomment>Left Menu: Rate this App</extracomment>
        <translation>Avaliar o app</translation>
    </message>
    <message id="Visit us:">
        <source>Visit us:</source>
        <extracomment>Left Menu: Section Header: Contact</extracomment>
        <translation>Visite-nos:</translation>
    </message>
    <message id="All in one:">
        <source>All in one:</source>
        <extracomment>Left Menu: Section Header: Multi apps</extracomment>
        <translation>Tudo em um:</translation>
    </message>
    <message id="Other apps:">
        <source>Other apps:</source>
        <extracomment>Left Menu: Section Header: Single apps</extracomment>
        <translation>Outros apps:</translation>
    </message>
    <message id="noInternet">
        <source>noInternet</source>
        <extracomment>No internet</extracomment>
        <translation>Sem conexão com a internet</translation>
    </message>
    <message id="OK">
        <source>OK</source>
        <extracomment>OK</extracomment>
        <translation>OK</translation>
    </message>
    <message id="appearanceTitle">
        <source>appearanceTitle</source>
        <extracomment>Side menu: heading of the light/dark appearance choice</extracomment>
        <translation>Aparência</translation>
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
        <translation>Escuro</translation>
    </message>
    <message id="historyNotSaved">
        <source>historyNotSaved</source>
        <extracomment>Toast when a calculation or a history change could not be written to disk (another copy of the app holds the settings, or the disk is full). It is kept and saved again later.</extracomment>
        <translation>Não foi possível salvar seu histórico agora. Ele continua guardado e será salvo de novo na sua próxima alteração.</translation>
    </message>
    <message id="settingsUnreadableTitle">
        <source>settingsUnreadableTitle</source>
        <extracomment>Alert at start when the stored settings and history could not be read. The app starts empty; %1 is where the unreadable file was kept.</extracomment>
        <translation>Não foi possível ler os dados salvos</translation>
    </message>
    <message id="settingsUnreadableMessage">
        <source>settingsUnreadableMessage</source>
        <extracomment>Alert at start when the stored settings and history could not be read. The app starts empty; %1 is where the unreadable file was kept.</extracomment>
        <translation>Não foi possível ler suas configurações e seu histórico, então o app começa sem eles. O arquivo antigo foi guardado como %1</translation>
    </message>
    <message id="next">
        <source>next</source>
        <extracomment>Next</extracomment>
        <translation>Próximo</translation>
    </message>
    <message id="letsStart">
        <source>letsStart</source>
        <extracomment>Let&apos;s start</extracomment>
        <translation>Vamos começar</translation>
    </message>
    <message id="onboardingA">
        <source>onboardingA</source>
        <extracomment>onboardingA</extracomment>
        <translation>Boas-vindas ao “§appname”! Digite no teclado três dos quatro valores de N(t) = N₀ · aᵗ, deixe o quarto campo vazio e a calculadora encontra o valor.</translation>
    </message>
    <message id="onboardingB">
        <source>onboardingB</source>
        <extracomment>onboardingB</extracomment>
        <translation>Escolha como o crescimento é dado: como fator a, como taxa r (a = 1 + r) ou como porcentagem p (a = 1 + p/100). Frações como 3/4, parênteses, π e o número e podem ser usados em qualquer campo.</translation>
    </message>
    <message id="onboardingC">
        <source>onboardingC</source>
        <extracomment>onboardingC</extracomment>
        <translation>Toque em Calcular: você recebe o valor que falta junto com todos os passos da resolução, escritos como fórmulas e com frações exatas sempre que possível.</translation>
    </message>
    <message id="onboardingD">
        <source>onboardingD</source>
        <extracomment>onboardingD</extracomment>
        <translation>Abaixo dos passos, o gráfico desenha a curva de crescimento ou decaimento. Toque nela ou aponte para ela para ler o valor em qualquer instante.</translation>
    </message>
    <message id="onboardingE">
        <source>onboardingE</source>
        <extracomment>onboardingE</extracomment>
        <translation>Cada cálculo fica guardado no histórico do menu lateral. Escolha um para levar seus valores de volta à calculadora — e mãos à obra!</translation>
    </message>
    <message id="onboardingYoutube1">
        <source>onboardingYoutube1</source>
        <extracomment>onboardingYoutube1</extracomment>
        <translation>Abaixo de uma solução, o “§appname” recomenda vídeos curtos de explicação. No início eles ficam cobertos: reproduzi-los conecta ao serviço de vídeo.</translation>
    </message>
    <message id="onboardingYoutube2">
        <source>onboardingYoutube2</source>
        <extracomment>onboardingYoutube2</extracomment>
        <translation>Para ver os vídeos, toque no botão que os cobre e aceite os termos de privacidade do serviço de vídeo.</translation>
    </message>
    <message id="onboardingYoutube3">
        <source>onboardingYoutube3</source>
        <extracomment>onboardingYoutube3</extracomment>
        <translation>O botão de cadeado ao lado dos vídeos abre esses termos de novo. Se você recusar ali, os vídeos ficam cobertos outra vez.</translation>
    </message>
    <message id="onboardingYoutube4">
        <source>onboardingYoutube4</source>
        <extracomment>onboardingYoutube4</extracomment>
        <translation>Toque em um vídeo para reproduzi-lo ali mesmo, abaixo da sua solução.</translation>
    </message>
    <message id="onboardingYoutube5">
        <source>onboardingYoutube5</source>
        <extracomment>onboardingYoutube5</extracomment>
        <translation>O botão de ajuda traz você de volta a este guia sempre que precisar.</translation>
    </message>
    <message id="dsgvoTitlePro">
        <source>dsgvoTitlePro</source>
        <extracomment>Privacy Policy</extracomment>
        <translation>Privacidade</translation>
    </message>
    <message id="dsgvoTextPro">
        <source>dsgvoTextPro</source>
        <extracomment>dsgvoTextPro</extracomment>
        <translation>Seus cálculos, seu histórico e suas configurações ficam salvos neste dispositivo.

O app mantém neste dispositivo um registro de análise: quais telas e botões você usa e, de cada cálculo, os dados digitados e os passos da solução (também quando você compartilha uma solução ou a reabre pelo histórico). Quando há um endereço de análise configurado, o registro é enviado para lá. “Limpar o histórico” também remove os cálculos deste registro. Você pode desativar a análise no menu lateral; enquanto ela estiver desativada, nada é registrado nem enviado.

Os vídeos de explicação só se conectam ao serviço de vídeo depois que você aceita os termos de privacidade dele.</translation>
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
        <translation>O idioma escolhido será usado na próxima vez que o app for aberto.</translation>
    </message>
    <message id="modePictureFactorTitle">
        <source>modePictureFactorTitle</source>
        <extracomment>Mode picture: growth given as a factor a</extracomment>
        <translation>Crescimento como fator a</translation>
    </message>
    <message id="modePictureFactorNote">
        <source>modePictureFactorNote</source>
        <extracomment>Mode picture: what the factor a tells (keep the formulas)</extracomment>
        <translation>a &gt; 1 cresce, 0 &lt; a &lt; 1 decresce</translation>
    </message>
    <message id="modePictureRateTitle">
        <source>modePictureRateTitle</source>
        <extracomment>Mode picture: growth given as a rate r</extracomment>
        <translation>Crescimento como taxa r</translation>
    </message>
    <message id="modePictureRateNote">
        <source>modePictureRateNote</source>
        <extracomment>Mode picture: how the rate r gives the factor (keep the formulas)</extracomment>
        <translation>a = 1 + r;  r &lt; 0 decresce</translation>
    </message>
    <message id="modePicturePercentageTitle">
        <source>modePicturePercentageTitle</source>
        <extracomment>Mode picture: growth given as a percentage p</extracomment>
        <translation>Crescimento como porcentagem p</translation>
    </message>
    <message id="modePicturePercentageNote">
        <source>modePicturePercentageNote</source>
        <extracomment>Mode picture: how the percentage p gives the factor (keep the formulas)</extracomment>
        <translation>a = 1 + p/100;  p &lt; 0 decresce</translation>
    </message>
    <message id="manualTitle">
        <source>manualTitle</source>
        <extracomment>Manual picture: title</extracomment>
        <translation>Como inserir seus números</translation>
    </message>
    <message id="manualIntro1">
        <source>manualIntro1</source>
        <extracomment>Manual picture: introduction, first of two lines (about 38 characters each)</extracomment>
        <translation>Informe três das quatro grandezas;</translation>
    </message>
    <message id="manualIntro2">
        <source>manualIntro2</source>
        <extracomment>Manual picture: introduction, second line</extracomment>
        <translation>a calculadora encontra a quarta.</translation>
    </message>
    <message id="manualStep1">
        <source>manualStep1</source>
        <extracomment>Manual picture: heading of step 1</extracomment>
        <translation>Escolha como o crescimento é dado</translation>
    </message>
    <message id="manualFactor">
        <source>manualFactor</source>
        <extracomment>Manual picture: label of the factor box (short)</extracomment>
        <translation>a · fator</translation>
    </message>
    <message id="manualRate">
        <source>manualRate</source>
        <extracomment>Manual picture: label of the rate box (short)</extracomment>
        <translation>r · taxa</translation>
    </message>
    <message id="manualPercentage">
        <source>manualPercentage</source>
        <extracomment>Manual picture: label of the percentage box (short)</extracomment>
        <translation>p · porcentagem</translation>
    </message>
    <message id="manualSameGrowth">
        <source>manualSameGrowth</source>
        <extracomment>Manual picture: the three examples mean the same growth</extracomment>
        <translation>Os três significam +5 % por unidade de tempo.</translation>
    </message>
    <message id="manualDecay">
        <source>manualDecay</source>
        <extracomment>Manual picture: how decay is entered</extracomment>
        <translation>Decaimento: a menor que 1 (a = 0.95), ou r, p negativos.</translation>
    </message>
    <message id="manualStep2">
        <source>manualStep2</source>
        <extracomment>Manual picture: heading of step 2</extracomment>
        <translation>Preencha três dos quatro campos</translation>
    </message>
    <message id="manualEmpty1">
        <source>manualEmpty1</source>
        <extracomment>Manual picture: the empty field, first of two lines</extracomment>
        <translation>O campo vazio é calculado; ele fica</translation>
    </message>
    <message id="manualEmpty2">
        <source>manualEmpty2</source>
        <extracomment>Manual picture: the empty field, second line</extracomment>
        <translation>cinza quando os outros três têm um número.</translation>
    </message>
    <message id="manualStep3">
        <source>manualStep3</source>
        <extracomment>Manual picture: heading of step 3</extracomment>
        <translation>Digite com o teclado</translation>
    </message>
    <message id="manualDecimal">
        <source>manualDecimal</source>
        <extracomment>Manual picture: keypad example 12.5</extracomment>
        <translation>número decimal, com ponto</translation>
    </message>
    <message id="manualFraction">
        <source>manualFraction</source>
        <extracomment>Manual picture: keypad example 3/4</extracomment>
        <translation>fração; também (1)/(3)</translation>
    </message>
    <message id="manualConstant">
        <source>manualConstant</source>
        <extracomment>Manual picture: keypad example 2π, e</extracomment>
        <translation>π ou e, no fim de um número</translation>
    </message>
    <message id="manualSign">
        <source>manualSign</source>
        <extracomment>Manual picture: the sign key</extracomment>
        <translation>troca o sinal</translation>
    </message>
    <message id="manualDelete">
        <source>manualDelete</source>
        <extracomment>Manual picture: the delete key</extracomment>
        <translation>apaga antes do cursor</translation>
    </message>
    <message id="manualStep4">
        <source>manualStep4</source>
        <extracomment>Manual picture: heading of step 4 (✓ is the calculate key)</extracomment>
        <translation>Toque em ✓ para calcular</translation>
    </message>
    <message id="manualResult1">
        <source>manualResult1</source>
        <extracomment>Manual picture: what the result page shows, first of two lines</extracomment>
        <translation>A página de resultado mostra cada passo e a</translation>
    </message>
    <message id="manualResult2">
        <source>manualResult2</source>
        <extracomment>Manual picture: what the result page shows, second line</extracomment>
        <translation>curva de crescimento; o histórico guarda seus dados.</translation>
    </message>
    <message id="manualOrange">
        <source>manualOrange</source>
        <extracomment>Manual picture: meaning of an orange field</extracomment>
        <translation>laranja: falta preencher este campo</translation>
    </message>
    <message id="manualRed">
        <source>manualRed</source>
        <extracomment>Manual picture: meaning of a red field</extracomment>
        <translation>vermelho: este dado não pode ser lido</translation>
    </message>
    <message id="manualClear">
        <source>manualClear</source>
        <extracomment>Manual picture: what Clear does</extracomment>
        <translation>Limpar esvazia todos os campos</translation>
    </message>
    <message id="manualZoom">
        <source>manualZoom</source>
        <extracomment>Manual picture: how to zoom the picture</extracomment>
        <translation>Faça o gesto de pinça ou segure Ctrl e role para ampliar.</translation>
    </message>
    <message id="pasteLeftOutCharacters">
        <source>pasteLeftOutCharacters</source>
        <extracomment>Toast after pasting into a field: %0 lists the characters that no key types</extracomment>
        <translation>Caracteres sem tecla correspondente foram omitidos: %0</translation>
    </message>
    <message id="historyRowDeleted">
        <source>historyRowDeleted</source>
        <extracomment>History: the bar shown after a row was deleted, with the Undo button</extracomment>
        <translation>Cálculo apagado</translation>
    </message>
    <message id="shortcutBack">
        <source>shortcutBack</source>
        <extracomment>Manual, keyboard shortcut: Esc goes back from the result or history to the input, closes sheets, menus and alerts</extracomment>
        <translation>Voltar aos dados; fechar um painel, um menu ou um aviso</translation>
    </message>
    <message id="shortcutClipboard">
        <source>shortcutClipboard</source>
        <extracomment>Manual, keyboard shortcut: copy, cut and paste in the fields; on the result page Ctrl+C copies the result</extracomment>
        <translation>Copiar, recortar e colar em um campo; na página de resultado, Ctrl+C copia o resultado</translation>
    </message>
    <message id="shortcutSave">
        <source>shortcutSave</source>
        <extracomment>Manual, keyboard shortcut: save the share image</extracomment>
        <translation>Salvar a imagem de compartilhamento</translation>
    </message>
    <message id="shortcutManual">
        <source>shortcutManual</source>
        <extracomment>Manual, keyboard shortcut: this manual</extracomment>
        <translation>Este guia</translation>
    </message>
    <message id="manualFocus">
        <source>manualFocus</source>
        <extracomment>Manual picture: legend of the blue border of the field being edited</extracomment>
        <translation>azul: o campo em que você digita</translation>
    </message>
    <message id="speechEquals">
        <source>speechEquals</source>
        <extracomment>Spoken formula for screen readers: an equation; %1 the left side, %2 the right side</extracomment>
        <translation>%1 é igual a %2</translation>
    </message>
    <message id="speechPlus">
        <source>speechPlus</source>
        <extracomment>Spoken formula: the plus sign</extracomment>
        <translation>mais</translation>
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
        <translation>vezes</translation>
    </message>
    <message id="speechDividedBy">
        <source>speechDividedBy</source>
        <extracomment>Spoken formula: division (: or /)</extracomment>
        <translation>dividido por</translation>
    </message>
    <message id="speechApproximately">
        <source>speechApproximately</source>
        <extracomment>Spoken formula: the approximately-equal sign; %1 the left side, %2 the right side</extracomment>
        <translation>%1 é aproximadamente %2</translation>
    </message>
    <message id="speechLessThan">
        <source>speechLessThan</source>
        <extracomment>Spoken formula: %1 &lt; %2, %1 being the smaller side</extracomment>
        <translation>%1 é menor que %2</translation>
    </message>
    <message id="speechGreaterThan">
        <source>speechGreaterThan</source>
        <extracomment>Spoken formula: %1 &gt; %2, %1 being the greater side</extracomment>
        <translation>%1 é maior que %2</translation>
    </message>
    <message id="speechBothSides">
        <source>speechBothSides</source>
        <extracomment>Spoken formula: the bar before the operation applied to both sides of an equation (| :100)</extracomment>
        <translation>em ambos os lados:</translation>
    </message>
    <message id="speechLogBothSides">
        <source>speechLogBothSides</source>
        <extracomment>Spoken formula: the step that takes the logarithm to the base %1 of both sides of an equation (| log₀.₉)</extracomment>
        <translation>aplicar o logaritmo na base %1 aos dois lados</translation>
    </message>
    <message id="speechRootBothSides">
        <source>speechRootBothSides</source>
        <extracomment>Spoken formula: the step that takes the root of degree %1 of both sides of an equation (| ⁵√ )</extracomment>
        <translation>extrair a raiz de índice %1 dos dois lados</translation>
    </message>
    <message id="speechFraction">
        <source>speechFraction</source>
        <extracomment>Spoken formula: a fraction; %1 numerator, %2 denominator</extracomment>
        <translation>a fração %1 sobre %2</translation>
    </message>
    <message id="speechPower">
        <source>speechPower</source>
        <extracomment>Spoken formula: a power; %1 base, %2 exponent</extracomment>
        <translation>%1 elevado a %2</translation>
    </message>
    <message id="speechSquareRoot">
        <source>speechSquareRoot</source>
        <extracomment>Spoken formula: square root of %1</extracomment>
        <translation>raiz quadrada de %1</translation>
    </message>
    <message id="speechRoot">
        <source>speechRoot</source>
        <extracomment>Spoken formula: root of %1 with the degree %2</extracomment>
        <translation>raiz de índice %2 de %1</translation>
    </message>
    <message id="speechLogBase">
        <source>speechLogBase</source>
        <extracomment>Spoken formula: logarithm to the base %1 of %2</extracomment>
        <translation>logaritmo na base %1 de %2</translation>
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
        <translation>zero</translation>
    </message>
    <message id="speechPi">
        <source>speechPi</source>
        <extracomment>Spoken formula: the constant pi</extracomment>
        <translation>pi</translation>
    </message>
    <message id="speechOpenBracket">
        <source>speechOpenBracket</source>
        <extracomment>Spoken formula: an opening bracket</extracomment>
        <translation>abre parênteses</translation>
    </message>
    <message id="speechCloseBracket">
        <source>speechCloseBracket</source>
        <extracomment>Spoken formula: a closing bracket</extracomment>
        <translation>fecha parênteses</translation>
    </message>
    <message id="copiedToClipboard">
        <source>copiedToClipboard</source>
        <extracomment>Toast after the result or steps were put on the clipboard</extracomment>
        <translation>Copiado para a área de transferência</translation>
    </message>
    <message id="copyStep">
        <source>copyStep</source>
        <extracomment>Solution page: button beside a step that copies its LaTeX</extracomment>
        <translation>Copiar</translation>
    </message>
    <message id="copyStepTip">
        <source>copyStepTip</source>
        <extracomment>Tip of the Copy button beside a step</extracomment>
        <translation>Copiar este passo como LaTeX</translation>
    </message>
    <message id="copyAllSteps">
        <source>copyAllSteps</source>
        <extracomment>Solution page: button that copies every step as one LaTeX align* block</extracomment>
        <translation>Copiar todos os passos como LaTeX</translation>
    </message>
    <message id="menuButtonName">
        <source>menuButtonName</source>
        <extracomment>Name and tip of the toolbar button that opens the side menu</extracomment>
        <translation>Menu</translation>
    </message>
    <message id="changeSignKeyName">
        <source>changeSignKeyName</source>
        <extracomment>Name and tip of the keypad key that turns the number in the field negative or positive</extracomment>
        <translation>Trocar o sinal</translation>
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
        <translation>Ainda não há cálculos. Cada cálculo que você fizer fica guardado aqui.</translation>
    </message>
    <message id="undoDelete">
        <source>undoDelete</source>
        <extracomment>History: button that puts the deleted row back</extracomment>
        <translation>Desfazer</translation>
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
        <translation>Mover o cursor; com Shift selecionar, com Ctrl pular de número em número</translation>
    </message>
    <message id="shortcutUndo">
        <source>shortcutUndo</source>
        <extracomment>Manual, keyboard shortcut: undo and redo in the fields</extracomment>
        <translation>Desfazer e refazer nos campos</translation>
    </message>
    <message id="shortcutHistory">
        <source>shortcutHistory</source>
        <extracomment>Manual, keyboard shortcut: open the history</extracomment>
        <translation>Histórico</translation>
    </message>
    <message id="shortcutNew">
        <source>shortcutNew</source>
        <extracomment>Manual, keyboard shortcut: new calculation (Clear)</extracomment>
        <translation>Novo cálculo</translation>
    </message>
    <message id="shortcutQuit">
        <source>shortcutQuit</source>
        <extracomment>Manual, keyboard shortcut: quit the app</extracomment>
        <translation>Sair</translation>
    </message>
    <message id="pictureGrowthFactor">
        <source>pictureGrowthFactor</source>
        <extracomment>Onboarding picture of the growth modes: the word beside the letter a (short)</extracomment>
        <translation>fator de crescimento</translation>
    </message>
    <message id="pictureRate">
        <source>pictureRate</source>
        <extracomment>Onboarding picture of the growth modes: the word beside the letter r (short)</extracomment>
        <translation>taxa</translation>
    </message>
    <message id="picturePercentage">
        <source>picturePercentage</source>
        <extracomment>Onboarding picture of the growth modes: the word beside the letter p (short)</extracomment>
        <translation>porcentagem</translation>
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
        <translation>Salvar a solução como PDF</translation>
    </message>
    <message id="pdfSaved">
        <source>pdfSaved</source>
        <extracomment>Toast after the solution was saved as PDF; %1 the file</extracomment>
        <translation>PDF salvo: %1</translation>
    </message>
    <message id="pdfNotSaved">
        <source>pdfNotSaved</source>
        <extracomment>Toast when the solution could not be saved as PDF; %1 the reason</extracomment>
        <translation>Não foi possível salvar o PDF: %1</translation>
    </message>
    <message id="printFailed">
        <source>printFailed</source>
        <extracomment>Toast when the printer could not be used</extracomment>
        <translation>Não foi possível imprimir a solução</translation>
    </message>
    <message id="solutionDocumentTitle">
        <source>solutionDocumentTitle</source>
        <extracomment>Heading of the printed solution and the title of its PDF</extracomment>
        <translation>Crescimento e decaimento exponencial: solução</translation>
    </message>
    <message id="solutionDocumentFooter">
        <source>solutionDocumentFooter</source>
        <extracomment>Foot of every page of the printed solution: %1 the app&apos;s name, %2 the date</extracomment>
        <translation>%1 · %2</translation>
    </message>
    <message id="shortcutPrint">
        <source>shortcutPrint</source>
        <extracomment>Manual, keyboard shortcut: print the solution</extracomment>
        <translation>Imprimir a solução</translation>
    </message>
    <message id="licences">
        <source>licences</source>
        <extracomment>Left Menu: the app's version and the licences of the app and of the fonts it carries / Toolbar title of that screen</extracomment>
        <translation>Licenças</translation>
    </message>
    <message id="licencesVersion">
        <source>licencesVersion</source>
        <extracomment>Licences: the app's version; %1 is the version number</extracomment>
        <translation>Versão %1</translation>
    </message>
    <message id="licencesAppLicence">
        <source>licencesAppLicence</source>
        <extracomment>Licences: the app's licence; %1 is the licence's English name</extracomment>
        <translation>Este app é software livre sob a %1.</translation>
    </message>
    <message id="licencesBundled">
        <source>licencesBundled</source>
        <extracomment>Licences: heading above the fonts and other parts the app carries from others</extracomment>
        <translation>Fontes e outras partes de terceiros</translation>
    </message>
    <message id="licencesShowText">
        <source>licencesShowText</source>
        <extracomment>Licences: button that opens the full text of a licence</extracomment>
        <translation>Mostrar texto da licença</translation>
    </message>
    <message id="licencesHideText">
        <source>licencesHideText</source>
        <extracomment>Licences: button that closes the full text of a licence</extracomment>
        <translation>Ocultar texto da licença</translation>
    </message>
    <message id="analyticsSetting">
        <source>analyticsSetting</source>
        <extracomment>Left Menu: usage analytics</extracomment>
        <translation>Análise de uso</translation>
    </message>
    <message id="analyticsOn">
        <source>analyticsOn</source>
        <extracomment>Analytics switch: on</extracomment>
        <translation>Ativada</translation>
    </message>
    <message id="analyticsOff">
        <source>analyticsOff</source>
        <extracomment>Analytics switch: off</extracomment>
        <translation>Desativada</translation>
    </message>
    <message id="growthUndeterminedAtTimeZero">
        <source>growthUndeterminedAtTimeZero</source>
        <extracomment>growthUndeterminedAtTimeZero</extracomment>
        <translation>Com t = 0 não é possível determinar o crescimento: ali qualquer crescimento dá N(t) = N0. Digite um tempo diferente de 0.</translation>
    </message>
</context>
</TS>
