// Writes the three help documents of Quorvane (English, French, German):
//     make_help <output folder>
// The emblem at the top of each document is taken from Tessik128x128.png in the
// output folder when it is there, so run make_pictures first.
// The documents are committed; run this only when the help text changes.

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>
#include <QUrl>

#include <cstdio>

namespace {

// Describes one output PDF: main passes each entry of kDocuments to writeDocument, which turns the
// title and the body into one HTML page and prints it.
struct HelpDocument {
    // Bare file name with no folder, decoded as Latin-1 and joined to the output folder with a
    // slash, so characters outside Latin-1 would not come through.
    const char *fileName;
    // UTF-8 text used three times: in the HTML title element, in the visible heading next to the
    // emblem and as the PDF title metadata.
    const char *title;
    // UTF-8 HTML fragment placed after the heading; its h2, h3, p, li and td elements are what
    // kStyle formats, and it is inserted as it stands, so any markup in it is taken as markup.
    const char *body;
};

// Texts of the program's own controls are quoted exactly as the program shows
// them in that language, so that readers recognise what they see on screen.

const char *const kEnglish = R"HTML(
<h2>1. What Quorvane is</h2>
<p>Quorvane is a small desktop application that shows a kit of custom controls at work: numeric
fields with a caption and step arrows, sliders with a ruler and a unit, rotary knobs, labels that
fit their text or show it turned, a button and a popup menu that fit their captions, and pairs of
arrows. Every value that a control reports is written into a log, so you can watch the controls
react. A calendar dialog lets you choose a date and a time, and Quorvane can tell you when a newer
version is available. Every text of the program exists in English, French and German.</p>

<h2>2. The main window</h2>
<p>The window opens centred on the screen. The controls stand along its edges and follow them when
you make the window larger or smaller: the numeric fields, the log and the knobs on the right, the
sliders at the bottom, the rotated labels and the sky picture on the left.</p>

<h3>Numeric fields</h3>
<p>At the top right, left of the small knob, is a plain numeric field. Below it are three combined
fields, each made of a numeric field, a caption and a pair of arrows: the first uses the system's
up and down arrows, the second picture arrows up and down, the third left and right arrows above
the field.</p>
<ul>
<li><b>Typing.</b> A field accepts only what can make up a number: digits and a sign in front;
fields for decimal numbers also take one decimal mark (a point or a comma) and an exponent, as in
1.5e-3. Any other character is removed at once and the computer beeps.</li>
<li><b>Limits.</b> A field can have a minimum and a maximum (5.2 and 15.0 in this window). When the
value you type lies outside them, a message gives the limit and the text turns red until you
correct it.</li>
<li><b>Arrows.</b> A click on the up or right arrow raises the value by one step, a click on the
down or left arrow lowers it; a step never goes past a limit. The picture arrows turn blue while
the mouse pointer is over them.</li>
<li>Each new value of the plain field is written to the log as &#8220;CEditNum1 = &#8230;&#8221;.</li>
</ul>

<h3>Sliders</h3>
<p>Two horizontal sliders stand at the bottom right and two vertical sliders at the bottom left.
Each shows a track, a ruler with tick marks, a thumb and the current value with its unit.</p>
<ul>
<li>Click anywhere on the track to move the thumb there, or drag the thumb.</li>
<li>While the mouse pointer is over a slider, its thumb is drawn in blue and the keyboard steps it
from tick to tick: the <b>+</b> key moves it towards the maximum, the <b>&#8722;</b> key towards
the minimum. The vertical sliders have their maximum at the top.</li>
<li>Each new value is written to the log (&#8220;SliderH1 = &#8230;&#8221;, &#8220;SliderV1 =
&#8230;&#8221; and so on).</li>
<li>The first vertical slider also moves the emblem across the sky picture.</li>
</ul>

<h3>Rotary knobs</h3>
<p>A small knob sits in the top right corner and a larger one in the bottom right corner. The label
above a knob shows its angle in whole degrees: 0&#176; points to the right, 90&#176; up,
180&#176; to the left and 270&#176; down.</p>
<ul>
<li>Press the mouse button inside the knob and drag: the knob turns to point at the mouse.</li>
<li>The small arrows beside the knob turn it by one degree; after 359&#176; comes 0&#176;.</li>
<li>Each new angle is written to the log in radians (&#8220;RoundButton1 = &#8230;&#8221;).</li>
</ul>

<h3>Labels, button and icon choice</h3>
<ul>
<li>The labels size themselves to their text. The four labels at the top left show their text
turned upwards, downwards and upside down, in several fonts and colours.</li>
<li>The button &#8220;A very very long button&#8221; fits its caption; it does nothing when
pressed.</li>
<li>The icon-choice popup, whose first row reads &#8220;Right-Bottom Container icon choice&#8221;,
chooses the picture of the knob at the bottom right: RButtonYingYang, RButtonBlue,
RButtonBlueButterfly or RButtonWithArrow. The knob then starts again at 0&#176;. The last two rows,
Mythomaniac and Psychopathe, open an encyclopedia article in your web browser.</li>
</ul>

<h3>The log</h3>
<p>The dark panel headed &#8220;Versions ID and events log&#8221; lists the version of every
component of the kit when the program starts, then one line for each new value of a control. When
the lines no longer fit, the log scrolls to the end by itself. You cannot type into the log, but you
can select its text and copy it (Edit &#8250; Copy).</p>

<h2>3. Choosing a date and a time</h2>
<p>The <b>Get date</b> button at the top of the window (or the Return key) opens the
<b>Calendar</b> dialog.</p>
<ul>
<li>The grid shows one month, each week starting on Sunday. Days of the neighbouring months are
grey, today is red and the chosen day has a grey background. Click a day of the month to choose
it.</li>
<li>The year stands above the grid and the month below it, each with a <b>&#8722;</b> and a
<b>+</b> button. Click the year or the name of the month to type a number in a small dialog
(&#8220;Year choice&#8221; or &#8220;Month choice&#8221;).</li>
<li>Below the grid, three fields with arrows hold the hours (h), minutes (mn) and seconds (s); the
line under them shows the chosen date in words.</li>
<li><b>Copy and paste a date.</b> The left icon button (&#8220;Copy date&#8221;) keeps the chosen
date and time; the right icon button (&#8220;Paste date&#8221;) puts the kept date and time back
into the dialog. The paste icon is grey until a date has been copied. The kept date lasts until
you quit Quorvane, so you can carry a date from one opening of the dialog to the next.</li>
<li><b>Ok</b> accepts the date, <b>Cancel</b> keeps the previous one. The dialog opens the next time
on the date last accepted.</li>
</ul>

<h2>4. The menus</h2>
<h3>File</h3>
<ul>
<li><b>Open recents...</b> appears only while the list of recent files holds entries; choose an
entry to open it again. <b>Delete recents files entries</b> empties the list.</li>
<li><b>Printer options...</b> opens the page set-up of your printer (paper size and
orientation).</li>
<li>The last item, <b>Quitter</b> (Ctrl+Q), quits Quorvane. Closing the main window does the
same.</li>
</ul>
<h3>Edit</h3>
<p><b>Undo</b> (Ctrl+Z), <b>Cut</b> (Ctrl+X), <b>Copy</b> (Ctrl+C), <b>Paste</b> (Ctrl+V),
<b>Clear</b> and <b>Select All</b> (Ctrl+A) act on the text field that has the keyboard focus, and on
the page shown in the update dialog.</p>
<h3>Help</h3>
<ul>
<li><b>Quorvane help...</b> (F1) opens this document in your PDF viewer. When it cannot be opened, a
message says so and the copy on the Quorvane web site opens in your browser.</li>
<li><b>Preferences...</b> opens the preferences (section 5).</li>
<li><b>About Quorvane...</b> shows the version, the local IP address of your computer, a link to
the web site (while you are connected to a network) and the address for suggestions and
comments.</li>
<li><b>Check for update</b> looks for a newer version (section 6).</li>
</ul>

<h2>5. Preferences</h2>
<ul>
<li><b>Language</b> (the list &#8220;Langage choice&#8221;): Automatic, English, French or German.
<i>Automatic</i> follows the language of your system: French or German when your system uses one of
them, English otherwise. The whole interface changes language at once, while the dialog is still
open; <b>Cancel</b> returns to the language you had before.</li>
<li><b>Check for updates at start</b>: when ticked, Quorvane looks for a newer version each time it
starts and speaks only when there is one.</li>
<li><b>Ok</b> keeps and saves your choices.</li>
</ul>
<p>Your settings are kept in the text file <tt>~/.config/Maravell/MacPrefsQuorvane.txt</tt>, in the
configuration folder of your home folder. Quorvane reads it when it starts and writes it when you
click Ok in the preferences or empty the list of recent files. If you delete the file, Quorvane
starts with its default settings and creates the file again.</p>

<h2>6. Checking for updates</h2>
<p>Choose <b>Help &#8250; Check for update</b> or click the <b>Check Update</b> button of the main
window. You need a network connection; without one, a message tells you so. The dialog
&#8220;Checking update&#8221; shows &#8220;Please wait, searching for updates on the
web...&#8221; while it reads the description of the newest version from the Quorvane web site. If
this takes long, you are asked whether you want to go on waiting.</p>
<ul>
<li>When a newer version exists, the dialog shows what is new and asks whether you want it.
<b>Yes</b> reminds you to quit Quorvane before installing, then your browser downloads the new
version; <b>No</b> closes the dialog.</li>
<li>When your version is the newest, a message says that Quorvane is up to date; <b>Ok</b> closes
it.</li>
<li>When the page does not name a version, the dialog shows the page and its address;
<b>Abort</b> closes it.</li>
</ul>
<p>The check at start (see Preferences) stays silent when your version is up to date.</p>

<h2>7. Keyboard</h2>
<table cellspacing="0" cellpadding="3" border="1" style="border-collapse: collapse;">
<tr><td><b>F1</b></td><td>Open this help</td></tr>
<tr><td><b>Ctrl+Q</b></td><td>Quit Quorvane</td></tr>
<tr><td><b>Ctrl+Z, Ctrl+X, Ctrl+C, Ctrl+V, Ctrl+A</b></td><td>Undo, cut, copy, paste, select all</td></tr>
<tr><td><b>Return</b></td><td>Open the Calendar dialog (the Get date button)</td></tr>
<tr><td><b>+</b> and <b>&#8722;</b></td><td>Step the slider under the mouse pointer from tick to tick</td></tr>
</table>
)HTML";

// Same seven sections in the same order as the English text. Non-breaking spaces are written as
// &#160; before colons and semicolons and inside guillemets. Accented letters are stored directly,
// so this relies on the source file being UTF-8, which is how writeDocument decodes it.
const char *const kFrench = R"HTML(
<h2>1. Présentation</h2>
<p>Quorvane est une petite application de bureau qui montre à l'œuvre une collection de contrôles
sur mesure&#160;: des champs numériques avec libellé et flèches de pas, des curseurs avec règle et
unité, des boutons rotatifs, des libellés qui s'ajustent à leur texte ou l'affichent tourné, un
bouton et un menu local qui s'ajustent à leur intitulé, et des paires de flèches. Chaque valeur
signalée par un contrôle est inscrite dans un journal, ce qui permet de suivre leurs réactions. Un
calendrier permet de choisir une date et une heure, et Quorvane peut vous signaler qu'une version
plus récente est disponible. Tous les textes du programme existent en anglais, en français et en
allemand.</p>

<h2>2. La fenêtre principale</h2>
<p>La fenêtre s'ouvre au centre de l'écran. Les contrôles sont placés le long de ses bords et les
suivent lorsque vous l'agrandissez ou la réduisez&#160;: champs numériques, journal et boutons
rotatifs à droite, curseurs en bas, libellés tournés et image du ciel à gauche.</p>

<h3>Champs numériques</h3>
<p>En haut à droite, à gauche du petit bouton rotatif, se trouve un champ numérique simple. En
dessous, trois champs combinés associent chacun un champ numérique, un libellé et une paire de
flèches&#160;: le premier utilise les flèches haut et bas du système, le deuxième des flèches
dessinées haut et bas, le troisième des flèches gauche et droite placées au-dessus du champ.</p>
<ul>
<li><b>Saisie.</b> Un champ n'accepte que ce qui peut former un nombre&#160;: des chiffres et un
signe en tête&#160;; les champs de nombres décimaux acceptent aussi un séparateur décimal (point ou
virgule) et un exposant, comme dans 1.5e-3. Tout autre caractère est aussitôt retiré et l'ordinateur émet un bip.</li>
<li><b>Limites.</b> Un champ peut avoir un minimum et un maximum (5.2 et 15.0 dans cette fenêtre).
Si la valeur saisie sort de ces limites, un message indique la limite et le texte passe en rouge
jusqu'à ce que vous le corrigiez.</li>
<li><b>Flèches.</b> Un clic sur la flèche vers le haut ou vers la droite augmente la valeur d'un pas,
un clic sur la flèche vers le bas ou vers la gauche la diminue&#160;; un pas ne dépasse jamais une
limite. Les flèches dessinées passent au bleu sous le pointeur de la souris.</li>
<li>Chaque nouvelle valeur du champ simple est inscrite dans le journal sous la forme
«&#160;CEditNum1 = &#8230;&#160;».</li>
</ul>

<h3>Curseurs</h3>
<p>Deux curseurs horizontaux se trouvent en bas à droite et deux curseurs verticaux en bas à gauche.
Chacun affiche une piste, une règle graduée, un index et la valeur courante suivie de son unité.</p>
<ul>
<li>Cliquez n'importe où sur la piste pour y amener l'index, ou faites glisser l'index.</li>
<li>Tant que le pointeur de la souris survole un curseur, son index est dessiné en bleu et le
clavier le déplace de graduation en graduation&#160;: la touche <b>+</b> vers le maximum, la touche
<b>&#8722;</b> vers le minimum. Les curseurs verticaux ont leur maximum en haut.</li>
<li>Chaque nouvelle valeur est inscrite dans le journal («&#160;SliderH1 = &#8230;&#160;»,
«&#160;SliderV1 = &#8230;&#160;», etc.).</li>
<li>Le premier curseur vertical déplace en outre l'emblème sur l'image du ciel.</li>
</ul>

<h3>Boutons rotatifs</h3>
<p>Un petit bouton rotatif occupe le coin supérieur droit et un plus grand le coin inférieur droit.
Le libellé au-dessus d'un bouton indique son angle en degrés entiers&#160;: 0&#176; pointe vers la
droite, 90&#176; vers le haut, 180&#176; vers la gauche et 270&#176; vers le bas.</p>
<ul>
<li>Appuyez sur le bouton de la souris dans le bouton rotatif et faites glisser&#160;: il tourne pour
pointer vers la souris.</li>
<li>Les petites flèches à côté du bouton le tournent d'un degré&#160;; après 359&#176; vient
0&#176;.</li>
<li>Chaque nouvel angle est inscrit dans le journal en radians («&#160;RoundButton1 =
&#8230;&#160;»).</li>
</ul>

<h3>Libellés, bouton et choix de l'icône</h3>
<ul>
<li>Les libellés s'ajustent à leur texte. Les quatre libellés en haut à gauche affichent leur texte
tourné vers le haut, vers le bas ou à l'envers, dans plusieurs polices et couleurs.</li>
<li>Le bouton «&#160;A very very long button&#160;» s'ajuste à son intitulé&#160;; il ne déclenche
aucune action.</li>
<li>Le menu local de choix de l'icône, dont la première ligne est «&#160;Choix de l'icone du
Container en bas à droite&#160;», choisit l'image du bouton rotatif en bas à droite&#160;:
RButtonYingYang, RButtonBlue, RButtonBlueButterfly ou RButtonWithArrow. Le bouton repart alors de
0&#176;. Les deux dernières lignes, Mythomaniac et Psychopathe, ouvrent un article d'encyclopédie
dans votre navigateur.</li>
</ul>

<h3>Le journal</h3>
<p>Le panneau sombre intitulé «&#160;Identification de version et relevé des événements&#160;»
énumère au démarrage la version de chaque composant de la collection, puis une ligne pour chaque
nouvelle valeur d'un contrôle. Quand les lignes ne tiennent plus, le journal défile tout seul
jusqu'à la fin. Vous ne pouvez pas y écrire, mais vous pouvez en sélectionner le texte et le copier
(Édition &#8250; Copier).</p>

<h2>3. Choisir une date et une heure</h2>
<p>Le bouton <b>Fixer une date</b> en haut de la fenêtre (ou la touche Entrée) ouvre la fenêtre
<b>Calendrier</b>.</p>
<ul>
<li>La grille affiche un mois, chaque semaine commençant le dimanche. Les jours des mois voisins sont
en gris, la date du jour en rouge et le jour choisi sur fond gris. Cliquez sur un jour du mois pour
le choisir.</li>
<li>L'année figure au-dessus de la grille et le mois en dessous, chacun avec un bouton
<b>&#8722;</b> et un bouton <b>+</b>. Cliquez sur l'année ou sur le nom du mois pour saisir un nombre
dans une petite fenêtre («&#160;Choix de l'année&#160;» ou «&#160;Choix du mois&#160;»).</li>
<li>Sous la grille, trois champs avec flèches donnent les heures (h), les minutes (mn) et les
secondes (s)&#160;; la ligne suivante affiche la date choisie en toutes lettres.</li>
<li><b>Copier et coller une date.</b> Le bouton à icône de gauche («&#160;Copier la date&#160;») garde
la date et l'heure choisies&#160;; celui de droite («&#160;Coller la date&#160;») les replace dans la
fenêtre. L'icône de collage reste grise tant qu'aucune date n'a été copiée. La date gardée est
conservée jusqu'à ce que vous quittiez Quorvane&#160;: vous pouvez donc la reporter d'une ouverture
du calendrier à la suivante.</li>
<li><b>Ok</b> valide la date, <b>Annuler</b> conserve la précédente. Le calendrier s'ouvre la fois
suivante sur la dernière date validée.</li>
</ul>

<h2>4. Les menus</h2>
<h3>Fichier</h3>
<ul>
<li><b>Ouvrir récents...</b> n'apparaît que si la liste des fichiers récents contient des
entrées&#160;; choisissez une entrée pour rouvrir le fichier. <b>Effacer les entrées de fichiers
récents</b> vide la liste.</li>
<li><b>Mise en page...</b> ouvre la mise en page de votre imprimante (format et orientation du
papier).</li>
<li>La dernière commande, <b>Quitter</b> (Ctrl+Q), ferme Quorvane. Fermer la fenêtre principale a le
même effet.</li>
</ul>
<h3>Édition</h3>
<p><b>Annuler</b> (Ctrl+Z), <b>Couper</b> (Ctrl+X), <b>Copier</b> (Ctrl+C), <b>Coller</b> (Ctrl+V),
<b>Effacer</b> et <b>Tout Sélectionner</b> (Ctrl+A) agissent sur le champ de texte qui a le focus
clavier, ainsi que sur la page affichée dans la fenêtre de mise à jour.</p>
<h3>Aide</h3>
<ul>
<li><b>Aide de Quorvane...</b> (F1) ouvre ce document dans votre lecteur PDF. S'il ne peut pas être
ouvert, un message l'indique et la copie du site web de Quorvane s'ouvre dans votre navigateur.</li>
<li><b>Préférences...</b> ouvre les préférences (section 5).</li>
<li><b>À propos de Quorvane...</b> affiche la version, l'adresse IP locale de votre ordinateur, un
lien vers le site web (lorsque vous êtes connecté à un réseau) et l'adresse à laquelle envoyer
suggestions et remarques.</li>
<li><b>Vérifier les mises à jour</b> recherche une version plus récente (section 6).</li>
</ul>

<h2>5. Préférences</h2>
<ul>
<li><b>Langue</b> (la liste «&#160;Choix du langage&#160;»)&#160;: Automatique, Anglais, Français ou
Allemand. <i>Automatique</i> suit la langue de votre système&#160;: le français ou l'allemand si
votre système utilise l'une de ces langues, l'anglais sinon. Toute l'interface change de langue
immédiatement, pendant que la fenêtre est encore ouverte&#160;; <b>Annuler</b> revient à la langue
précédente.</li>
<li><b>Vérifier les mises à jour au démarrage</b>&#160;: si la case est cochée, Quorvane recherche une
version plus récente à chaque démarrage et ne se manifeste que s'il en trouve une.</li>
<li><b>Ok</b> conserve et enregistre vos choix.</li>
</ul>
<p>Vos réglages sont conservés dans le fichier texte
<tt>~/.config/Maravell/MacPrefsQuorvane.txt</tt>, dans le dossier de configuration de votre dossier
personnel. Quorvane le lit au démarrage et l'écrit lorsque vous cliquez sur Ok dans les préférences
ou que vous videz la liste des fichiers récents. Si vous supprimez ce fichier, Quorvane démarre avec
ses réglages par défaut et le crée de nouveau.</p>

<h2>6. Rechercher les mises à jour</h2>
<p>Choisissez <b>Aide &#8250; Vérifier les mises à jour</b> ou cliquez sur le bouton <b>Vérifier les
mises à jour</b> de la fenêtre principale. Une connexion réseau est nécessaire&#160;; sans elle, un
message vous en avertit. La fenêtre «&#160;Vérification des mises à jour&#160;» affiche
«&#160;Patientez SVP, recherche des mises à jour sur le web...&#160;» pendant qu'elle lit la
description de la dernière version sur le site web de Quorvane. Si cela dure, il vous est demandé si
vous voulez continuer d'attendre.</p>
<ul>
<li>S'il existe une version plus récente, la fenêtre présente ses nouveautés et vous demande si vous
la voulez. <b>Oui</b> vous rappelle de quitter Quorvane avant l'installation, puis votre navigateur
télécharge la nouvelle version&#160;; <b>Non</b> ferme la fenêtre.</li>
<li>Si votre version est la plus récente, un message indique que Quorvane est à jour&#160;;
<b>Ok</b> le ferme.</li>
<li>Si la page n'indique aucune version, la fenêtre affiche la page et son adresse&#160;;
<b>Abandonner</b> la ferme.</li>
</ul>
<p>La vérification au démarrage (voir Préférences) reste silencieuse lorsque votre version est à
jour.</p>

<h2>7. Clavier</h2>
<table cellspacing="0" cellpadding="3" border="1" style="border-collapse: collapse;">
<tr><td><b>F1</b></td><td>Ouvrir cette aide</td></tr>
<tr><td><b>Ctrl+Q</b></td><td>Quitter Quorvane</td></tr>
<tr><td><b>Ctrl+Z, Ctrl+X, Ctrl+C, Ctrl+V, Ctrl+A</b></td><td>Annuler, couper, copier, coller, tout sélectionner</td></tr>
<tr><td><b>Entrée</b></td><td>Ouvrir le calendrier (bouton Fixer une date)</td></tr>
<tr><td><b>+</b> et <b>&#8722;</b></td><td>Déplacer le curseur survolé par la souris de graduation en graduation</td></tr>
</table>
)HTML";

// German text with the same seven sections. The low and high quotation marks are numeric character
// references (&#8222; and &#8220;), which QTextDocument turns into characters when it parses the
// HTML.
const char *const kGerman = R"HTML(
<h2>1. Was Quorvane ist</h2>
<p>Quorvane ist ein kleines Desktop-Programm, das eine Sammlung eigener Bedienelemente in Aktion
zeigt: Zahlenfelder mit Beschriftung und Pfeiltasten, Schieberegler mit Skala und Einheit,
Drehknöpfe, Beschriftungen, die sich ihrem Text anpassen oder ihn gedreht zeigen, eine Schaltfläche
und ein Aufklappmenü, die sich ihrer Beschriftung anpassen, sowie Pfeilpaare. Jeder Wert, den ein
Bedienelement meldet, wird in ein Protokoll geschrieben, sodass Sie die Reaktionen verfolgen können.
In einem Kalender wählen Sie Datum und Uhrzeit, und Quorvane kann Ihnen mitteilen, wenn eine neuere
Version verfügbar ist. Alle Texte des Programms gibt es auf Englisch, Französisch und Deutsch.</p>

<h2>2. Das Hauptfenster</h2>
<p>Das Fenster öffnet sich in der Mitte des Bildschirms. Die Bedienelemente stehen an seinen Rändern
und folgen ihnen, wenn Sie das Fenster vergrößern oder verkleinern: Zahlenfelder, Protokoll und
Drehknöpfe rechts, Schieberegler unten, gedrehte Beschriftungen und das Himmelsbild links.</p>

<h3>Zahlenfelder</h3>
<p>Oben rechts, links vom kleinen Drehknopf, steht ein einfaches Zahlenfeld. Darunter folgen drei
kombinierte Felder, jeweils aus einem Zahlenfeld, einer Beschriftung und einem Pfeilpaar: das erste
mit den Auf- und Ab-Pfeilen des Systems, das zweite mit gezeichneten Auf- und Ab-Pfeilen, das dritte
mit Links- und Rechtspfeilen über dem Feld.</p>
<ul>
<li><b>Eingabe.</b> Ein Feld nimmt nur an, was eine Zahl ergeben kann: Ziffern und ein vorangestelltes
Vorzeichen; Felder für Dezimalzahlen nehmen außerdem ein Dezimaltrennzeichen (Punkt oder Komma) und
einen Exponenten an, wie in 1.5e-3. Jedes andere Zeichen wird sofort wieder entfernt, und der Computer gibt einen Signalton aus.</li>
<li><b>Grenzen.</b> Ein Feld kann ein Minimum und ein Maximum haben (in diesem Fenster 5.2 und
15.0). Liegt der eingegebene Wert außerhalb, nennt eine Meldung die Grenze, und der Text wird rot,
bis Sie ihn berichtigen.</li>
<li><b>Pfeile.</b> Ein Klick auf den Auf- oder Rechtspfeil erhöht den Wert um einen Schritt, ein Klick
auf den Ab- oder Linkspfeil verringert ihn; ein Schritt geht nie über eine Grenze hinaus. Die
gezeichneten Pfeile werden blau, solange der Mauszeiger darüber steht.</li>
<li>Jeder neue Wert des einfachen Feldes erscheint im Protokoll als
&#8222;CEditNum1 = &#8230;&#8220;.</li>
</ul>

<h3>Schieberegler</h3>
<p>Zwei waagerechte Schieberegler stehen unten rechts, zwei senkrechte unten links. Jeder zeigt eine
Bahn, eine Skala mit Teilstrichen, einen Zeiger und den aktuellen Wert mit seiner Einheit.</p>
<ul>
<li>Klicken Sie auf eine beliebige Stelle der Bahn, um den Zeiger dorthin zu setzen, oder ziehen Sie
den Zeiger.</li>
<li>Solange der Mauszeiger über einem Regler steht, wird dessen Zeiger blau dargestellt, und die
Tastatur bewegt ihn von Teilstrich zu Teilstrich: die Taste <b>+</b> zum Maximum, die Taste
<b>&#8722;</b> zum Minimum. Bei den senkrechten Reglern liegt das Maximum oben.</li>
<li>Jeder neue Wert wird ins Protokoll geschrieben (&#8222;SliderH1 = &#8230;&#8220;,
&#8222;SliderV1 = &#8230;&#8220; usw.).</li>
<li>Der erste senkrechte Regler verschiebt außerdem das Emblem über das Himmelsbild.</li>
</ul>

<h3>Drehknöpfe</h3>
<p>Ein kleiner Drehknopf sitzt in der oberen rechten Ecke, ein größerer in der unteren rechten Ecke.
Die Beschriftung über einem Knopf zeigt seinen Winkel in ganzen Grad: 0&#176; zeigt nach rechts,
90&#176; nach oben, 180&#176; nach links und 270&#176; nach unten.</p>
<ul>
<li>Drücken Sie die Maustaste im Knopf und ziehen Sie: Der Knopf dreht sich zur Maus hin.</li>
<li>Die kleinen Pfeile neben dem Knopf drehen ihn um ein Grad; auf 359&#176; folgt 0&#176;.</li>
<li>Jeder neue Winkel wird im Bogenmaß ins Protokoll geschrieben (&#8222;RoundButton1 =
&#8230;&#8220;).</li>
</ul>

<h3>Beschriftungen, Schaltfläche und Symbolwahl</h3>
<ul>
<li>Die Beschriftungen passen sich ihrem Text an. Die vier Beschriftungen oben links zeigen ihren
Text nach oben, nach unten oder auf dem Kopf stehend gedreht, in verschiedenen Schriften und
Farben.</li>
<li>Die Schaltfläche &#8222;A very very long button&#8220; passt sich ihrer Beschriftung an; sie löst
keine Aktion aus.</li>
<li>Das Aufklappmenü zur Symbolwahl, dessen erste Zeile &#8222;Wählen Sie das Symbol des Behälters
rechts unten&#8220; lautet, wählt das Bild des Drehknopfs unten rechts: RButtonYingYang,
RButtonBlue, RButtonBlueButterfly oder RButtonWithArrow. Der Knopf beginnt dann wieder bei 0&#176;.
Die letzten beiden Zeilen, Mythomaniac und Psychopathe, öffnen einen Lexikonartikel in Ihrem
Webbrowser.</li>
</ul>

<h3>Das Protokoll</h3>
<p>Die dunkle Fläche mit der Überschrift &#8222;Version Identifizierung und Erfassung von
Ereignissen&#8220; listet beim Start die Version jeder Komponente der Sammlung auf und danach eine
Zeile für jeden neuen Wert eines Bedienelements. Passen die Zeilen nicht mehr hinein, rollt das
Protokoll von selbst ans Ende. Sie können nicht hineinschreiben, den Text aber markieren und kopieren
(Bearbeiten &#8250; Kopieren).</p>

<h2>3. Datum und Uhrzeit wählen</h2>
<p>Die Schaltfläche <b>Legen Sie ein Datum</b> oben im Fenster (oder die Eingabetaste) öffnet das
Fenster <b>Kalender</b>.</p>
<ul>
<li>Das Raster zeigt einen Monat, jede Woche beginnt am Sonntag. Tage der Nachbarmonate sind grau,
das heutige Datum ist rot, der gewählte Tag hat einen grauen Hintergrund. Klicken Sie auf einen Tag
des Monats, um ihn zu wählen.</li>
<li>Das Jahr steht über dem Raster, der Monat darunter, jeweils mit einer Schaltfläche
<b>&#8722;</b> und <b>+</b>. Klicken Sie auf das Jahr oder den Monatsnamen, um in einem kleinen
Fenster eine Zahl einzugeben (&#8222;Jahr Wahl&#8220; oder &#8222;Month Wahl&#8220;).</li>
<li>Unter dem Raster enthalten drei Felder mit Pfeilen die Stunden (h), Minuten (mn) und Sekunden
(s); die Zeile darunter zeigt das gewählte Datum in Worten.</li>
<li><b>Datum kopieren und einfügen.</b> Die linke Symbolschaltfläche (&#8222;Kopiere Datum&#8220;)
merkt sich das gewählte Datum samt Uhrzeit; die rechte (&#8222;Einfügen Datum&#8220;) setzt es wieder
ein. Das Einfügen-Symbol bleibt grau, bis ein Datum kopiert wurde. Das gemerkte Datum bleibt
erhalten, bis Sie Quorvane beenden; so können Sie ein Datum von einem Öffnen des Kalenders zum
nächsten mitnehmen.</li>
<li><b>Ok</b> übernimmt das Datum, <b>Abbrechen</b> behält das vorherige. Beim nächsten Mal öffnet
sich der Kalender mit dem zuletzt übernommenen Datum.</li>
</ul>

<h2>4. Die Menüs</h2>
<h3>Ablage</h3>
<ul>
<li><b>Zuletzt geöffnete...</b> erscheint nur, solange die Liste der zuletzt geöffneten Dateien
Einträge enthält; wählen Sie einen Eintrag, um die Datei erneut zu öffnen. <b>Löschen Sie die
Einträge der zuletzt Dateien</b> leert die Liste.</li>
<li><b>Papierformat ...</b> öffnet die Seiteneinrichtung Ihres Druckers (Papierformat und
Ausrichtung).</li>
<li>Der letzte Befehl, <b>Quitter</b> (Strg+Q), beendet Quorvane. Das Schließen des Hauptfensters
bewirkt dasselbe.</li>
</ul>
<h3>Bearbeiten</h3>
<p><b>Widerrufen</b> (Strg+Z), <b>Ausschneiden</b> (Strg+X), <b>Kopieren</b> (Strg+C),
<b>Einsetzen</b> (Strg+V), <b>Löschen</b> und <b>Alles auswählen</b> (Strg+A) wirken auf das Textfeld,
das den Tastaturfokus hat, sowie auf die Seite im Update-Fenster.</p>
<h3>Hilfe</h3>
<ul>
<li><b>Hilfe Quorvane...</b> (F1) öffnet dieses Dokument in Ihrem PDF-Betrachter. Lässt es sich
nicht öffnen, weist eine Meldung darauf hin, und die Kopie auf der Website von Quorvane öffnet sich
in Ihrem Browser.</li>
<li><b>Einstellungen ...</b> öffnet die Einstellungen (Abschnitt 5).</li>
<li><b>Über Quorvane...</b> zeigt die Version, die lokale IP-Adresse Ihres Computers, einen Link zur
Website (solange Sie mit einem Netzwerk verbunden sind) und die Adresse für Anregungen und
Anmerkungen.</li>
<li><b>Nach Updates suchen</b> sucht nach einer neueren Version (Abschnitt 6).</li>
</ul>

<h2>5. Einstellungen</h2>
<ul>
<li><b>Sprache</b> (die Liste &#8222;Auswahl der Sprache&#8220;): Automatik, Englisch, Französisch
oder Deutsch. <i>Automatik</i> folgt der Sprache Ihres Systems: Französisch oder Deutsch, wenn Ihr
System eine dieser Sprachen verwendet, sonst Englisch. Die gesamte Oberfläche wechselt sofort die
Sprache, noch während das Fenster offen ist; <b>Abbrechen</b> kehrt zur vorherigen Sprache
zurück.</li>
<li><b>Nach Updates beim Start</b>: Ist das Feld angekreuzt, sucht Quorvane bei jedem Start nach einer
neueren Version und meldet sich nur, wenn es eine findet.</li>
<li><b>Ok</b> übernimmt und speichert Ihre Wahl.</li>
</ul>
<p>Ihre Einstellungen stehen in der Textdatei <tt>~/.config/Maravell/MacPrefsQuorvane.txt</tt>, im
Konfigurationsordner Ihres Benutzerordners. Quorvane liest sie beim Start und schreibt sie, wenn Sie
in den Einstellungen auf Ok klicken oder die Liste der zuletzt geöffneten Dateien leeren. Löschen Sie
die Datei, startet Quorvane mit seinen Standardeinstellungen und legt sie neu an.</p>

<h2>6. Nach Updates suchen</h2>
<p>Wählen Sie <b>Hilfe &#8250; Nach Updates suchen</b> oder klicken Sie im Hauptfenster auf die
Schaltfläche <b>Check für Fortschreibungsdatei</b>. Dazu brauchen Sie eine Netzwerkverbindung; ohne
sie weist eine Meldung darauf hin. Das Fenster &#8222;Update-Prüfung aus&#8220; zeigt &#8222;Bitte
warten, Suche nach Updates im Internet...&#8220;, während es die Beschreibung der neuesten Version von
der Website von Quorvane liest. Dauert das länger, werden Sie gefragt, ob Sie weiter warten
möchten.</p>
<ul>
<li>Gibt es eine neuere Version, zeigt das Fenster ihre Neuerungen und fragt, ob Sie sie möchten.
<b>Ja</b> erinnert Sie daran, Quorvane vor der Installation zu beenden, dann lädt Ihr Browser die
neue Version herunter; <b>Nein</b> schließt das Fenster.</li>
<li>Ist Ihre Version die neueste, meldet eine Nachricht, dass Quorvane aktuell ist; <b>Ok</b>
schließt sie.</li>
<li>Nennt die Seite keine Version, zeigt das Fenster die Seite und ihre Adresse; <b>Aufgeben</b>
schließt es.</li>
</ul>
<p>Die Prüfung beim Start (siehe Einstellungen) bleibt stumm, wenn Ihre Version aktuell ist.</p>

<h2>7. Tastatur</h2>
<table cellspacing="0" cellpadding="3" border="1" style="border-collapse: collapse;">
<tr><td><b>F1</b></td><td>Diese Hilfe öffnen</td></tr>
<tr><td><b>Strg+Q</b></td><td>Quorvane beenden</td></tr>
<tr><td><b>Strg+Z, Strg+X, Strg+C, Strg+V, Strg+A</b></td><td>Widerrufen, ausschneiden, kopieren, einsetzen, alles auswählen</td></tr>
<tr><td><b>Eingabetaste</b></td><td>Kalender öffnen (Schaltfläche Legen Sie ein Datum)</td></tr>
<tr><td><b>+</b> und <b>&#8722;</b></td><td>Den Schieberegler unter dem Mauszeiger von Teilstrich zu Teilstrich bewegen</td></tr>
</table>
)HTML";

// main writes these rows one by one; a row's file name, title and body must belong to the same
// language, and adding a row is enough to produce one more document.
const HelpDocument kDocuments[] = {
    {"MacHelpQuorvaneEnglish.pdf", "Quorvane Help", kEnglish},
    {"MacHelpQuorvaneFrench.pdf", "Aide de Quorvane", kFrench},
    {"MacHelpQuorvaneGerman.pdf", "Hilfe zu Quorvane", kGerman},
};

// Default style sheet for every document. QTextDocument supports only a subset of CSS, and the
// sheet applies only to HTML set after it, hence its place before setHtml. h1 styles the title
// next to the emblem; h2 and h3 style the sections of the bodies.
const char *const kStyle = R"CSS(
h1 { font-size: 20pt; color: #1d3f7a; }
h2 { font-size: 14pt; color: #1d3f7a; margin-top: 14px; margin-bottom: 4px; }
h3 { font-size: 11pt; color: #2b2b2b; margin-top: 8px; margin-bottom: 2px; }
p { margin-top: 3px; margin-bottom: 3px; }
li { margin-bottom: 2px; }
td { padding: 3px; }
)CSS";

// Builds one HTML page from document, lays it out in a QTextDocument and prints it to a PDF in
// folder. Returns whether a non-empty file came out, and writes a message to stderr otherwise. A
// null emblem leaves out both the picture cell and the image resource.
bool writeDocument(const HelpDocument &document, const QString &folder, const QImage &emblem)
{
    // Decoded once and reused for the head title, the visible heading and the PDF metadata.
    const QString title = QString::fromUtf8(document.title);
    QString html = QStringLiteral("<html><head><meta charset=\"utf-8\"><title>") + title
        + QStringLiteral("</title></head><body>");
    // A one-row table with no spacing or padding holds the optional emblem, a 14-pixel gap cell
    // and the title on one line, with the title cell centred vertically against the picture.
    html += QStringLiteral("<table cellspacing=\"0\" cellpadding=\"0\"><tr>");
    // Same null test as the resource below, so the img tag is added only when an image is
    // registered for it.
    if (!emblem.isNull())
        html += QStringLiteral("<td><img src=\"emblem:tessik\" width=\"56\" height=\"56\"></td><td width=\"14\"></td>");
    // The title goes in without escaping, so titles must not contain characters that HTML treats
    // as markup, such as < or &.
    html += QStringLiteral("<td valign=\"middle\"><h1>") + title + QStringLiteral("</h1></td></tr></table>");
    // The body follows the heading table directly; its first element is the section 1 h2.
    html += QString::fromUtf8(document.body);
    html += QStringLiteral("</body></html>");

    QTextDocument text;
    // Must come before setHtml, because the default style sheet is applied only to HTML set after
    // it.
    text.setDefaultStyleSheet(QString::fromUtf8(kStyle));
    // Base font for text that sets none of its own; if this family is not installed, Qt's font
    // matching substitutes another one. The h1, h2 and h3 sizes in kStyle replace the 10 points
    // for headings.
    text.setDefaultFont(QFont(QStringLiteral("DejaVu Sans"), 10));
    if (!emblem.isNull())
        text.addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("emblem:tessik")), emblem);
    // Parsing happens here, with the style sheet, the font and the image resource already in
    // place.
    text.setHtml(html);

    // For example, folder out and file name Help.pdf give out/Help.pdf; an existing file of that
    // name is the target again.
    const QString path = folder + u'/' + QString::fromLatin1(document.fileName);
    QPdfWriter writer(path);
    // Title and creator go into the PDF document information, not onto the pages.
    writer.setTitle(title);
    writer.setCreator(QStringLiteral("Quorvane"));
    // A4 is 210 by 297 mm; at 300 dots per inch that is about 2480 by 3508 device pixels (210 /
    // 25.4 * 300 ≈ 2480).
    writer.setPageSize(QPageSize(QPageSize::A4));
    // The document is laid out in device pixels at this resolution, so the point sizes of the font
    // and the style sheet keep their printed size.
    writer.setResolution(300);
    // Printing a document adds its own margins of two centimetres and the page numbers.
    writer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    // print splits the document over as many A4 pages as the text needs and paints them through
    // the writer.
    text.print(&writer);
    // QFileInfo reports size 0 for a missing file as well as an empty one, so both count as a
    // failure.
    const bool written = QFileInfo(path).size() > 0;
    if (!written)
        std::fprintf(stderr, "could not write %s\n", qPrintable(path));
    // A failure here does not stop main from writing the remaining documents.
    return written;
}

} // namespace

// Expects exactly one argument, the output folder. Returns 2 for a wrong argument count, 1 when
// the folder cannot be created or any document fails, and 0 otherwise.
int main(int argc, char **argv)
{
    // Laying out text needs a GUI application but never a screen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Must come after qputenv, because the platform plugin is chosen while the application is
    // constructed. The constructor takes argc by reference and removes the Qt options it
    // recognises, so the check below counts only the remaining arguments.
    QGuiApplication app(argc, argv);
    // One argument after the program name; for example make_help out gives argc 2.
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_help <output folder>\n");
        return 2;
    }
    // Decoded with the local 8-bit encoding, in which command-line arguments arrive.
    const QString folder = QString::fromLocal8Bit(argv[1]);
    // mkpath also creates any missing parent folders and succeeds when the folder already exists,
    // so the tool can be run again into the same folder.
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }
    // Scaled down once here, so the documents carry a small picture rather than the full one.
    QImage emblem(folder + QStringLiteral("/Tessik128x128.png"));
    // A missing or unreadable file leaves emblem null, and every document is then written without
    // the picture. A 128 by 128 picture becomes 112 by 112; KeepAspectRatio fits any other shape
    // inside the box, so 256 by 128 would become 112 by 56.
    if (!emblem.isNull())
        emblem = emblem.scaled(112, 112, Qt::KeepAspectRatio, Qt::SmoothTransformation);

    // Starts true and turns false at the first document that fails.
    bool allWritten = true;
    for (const HelpDocument &document : kDocuments)
        allWritten = writeDocument(document, folder, emblem) && allWritten;
    // Exit code 1 if any of the documents could not be written.
    return allWritten ? 0 : 1;
}
