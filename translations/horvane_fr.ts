<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
</context>
<context>
    <name>ClockWindow</name>
    <message>
        <source>Always on top</source>
        <translation>Toujours au premier plan</translation>
    </message>
    <message>
        <source>Hide to tray</source>
        <translation>Masquer dans la zone de notification</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>A&amp;utorun</source>
        <translation>&amp;Démarrage automatique</translation>
    </message>
    <message>
        <source>&amp;Clock</source>
        <translation>&amp;Horloge</translation>
    </message>
    <message>
        <source>Count&amp;Down</source>
        <translation>&amp;Compte à rebours</translation>
    </message>
    <message>
        <source>&amp;Stop-watch</source>
        <translation>Chron&amp;omètre</translation>
    </message>
    <message>
        <source>Seconds before &amp;New Year</source>
        <translation>&amp;Secondes avant le Nouvel An</translation>
    </message>
    <message>
        <source>&amp;Indicator Style</source>
        <translation>Épaisseur des &amp;traits</translation>
    </message>
    <message>
        <source>&amp;Thin</source>
        <translation>&amp;Fin</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation>&amp;Normal</translation>
    </message>
    <message>
        <source>T&amp;hick</source>
        <translation>É&amp;pais</translation>
    </message>
    <message>
        <source>Indicator &amp;BackColor</source>
        <translation>Couleur de l’&amp;afficheur</translation>
    </message>
    <message>
        <source>Nu&amp;mber BackColor</source>
        <translation>Couleur des segments ét&amp;eints</translation>
    </message>
    <message>
        <source>Number &amp;ForeColor</source>
        <translation>Couleur des segments a&amp;llumés</translation>
    </message>
    <message>
        <source>&amp;Restore default settings</source>
        <translation>&amp;Rétablir les réglages par défaut</translation>
    </message>
    <message>
        <source>F&amp;orm BackColor</source>
        <translation>Couleur de la &amp;fenêtre</translation>
    </message>
    <message>
        <source>&amp;Transparency</source>
        <translation>Tra&amp;nsparence</translation>
    </message>
    <message>
        <source>&amp;Hide to tray</source>
        <translation>&amp;Masquer dans la zone de notification</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Show &amp;Program</source>
        <translation>Afficher le pro&amp;gramme</translation>
    </message>
    <message>
        <source>&amp;Hide To Tray</source>
        <translation>&amp;Masquer dans la zone de notification</translation>
    </message>
    <message>
        <source>No notification area to hide to on this desktop</source>
        <translation>Ce bureau n’a pas de zone de notification où se masquer</translation>
    </message>
    <message>
        <source>This desktop keeps stacking for itself</source>
        <translation>Ce bureau décide lui-même de l’ordre des fenêtres</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>BOOOOOOOOM</source>
        <translation>BOOOOOOOOM</translation>
    </message>
</context>
<context>
    <name>ColorBox</name>
    <message>
        <source>Custom...</source>
        <translation>Personnalisée...</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source> or </source>
        <comment>the last of the lengths</comment>
        <translation> ou </translation>
    </message>
    <message>
        <source>Usage: horvane [OPTION]
A desktop clock with a liquid-crystal segment display.

  -h, --help             show this help and exit
  -v, --version          show the version and exit

Commands for the clock: a clock already running does what its menu item
does and this command ends; otherwise a clock starts that way.
  --clock                show the time of day
  --countdown LENGTH     count down LENGTH: %1
  --stop-watch           start the stop-watch
  --new-year             count the seconds before New Year
  --show                 bring the clock to the front, out of the tray too

Qt&apos;s own options, such as -platform NAME and -display DISPLAY, are accepted too.
</source>
        <translation>Utilisation&#xa0;: horvane [OPTION]
Une horloge de bureau à afficheur à segments à cristaux liquides.

  -h, --help             afficher cette aide et quitter
  -v, --version          afficher la version et quitter

Commandes pour l’horloge&#xa0;: une horloge déjà lancée fait ce que fait son
élément de menu, et cette commande se termine&#xa0;; sinon une horloge démarre ainsi.
  --clock                afficher l’heure
  --countdown DURÉE      décompter DURÉE&#xa0;: %1
  --stop-watch           démarrer le chronomètre
  --new-year             compter les secondes avant le Nouvel An
  --show                 mettre l’horloge au premier plan, même depuis la zone de notification

Les options propres à Qt, comme -platform NOM et -display ÉCRAN, sont aussi acceptées.
</translation>
    </message>
    <message>
        <source>horvane: %1
Try &apos;horvane --help&apos; for more information.
</source>
        <translation>horvane&#xa0;: %1
Saisissez «&#xa0;horvane --help&#xa0;» pour plus d’informations.
</translation>
    </message>
    <message>
        <source>--countdown takes %1</source>
        <translation>--countdown accepte %1</translation>
    </message>
    <message>
        <source>%1, not &quot;%2&quot;</source>
        <translation>%1, pas «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <source>give the clock one command at a time</source>
        <translation>donnez une seule commande à la fois à l’horloge</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;</source>
        <translation>argument inattendu «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>the option &quot;%1&quot; needs a value</source>
        <translation>l’option «&#xa0;%1&#xa0;» demande une valeur</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;</source>
        <translation>option inconnue «&#xa0;%1&#xa0;»</translation>
    </message>
</context>
<context>
    <name>CountdownChoices</name>
    <message>
        <source>&amp;5 min</source>
        <translation>&amp;5 min</translation>
    </message>
    <message>
        <source>1&amp;0 min</source>
        <translation>1&amp;0 min</translation>
    </message>
    <message>
        <source>15 &amp;min</source>
        <translation>15 &amp;min</translation>
    </message>
    <message>
        <source>&amp;30 min</source>
        <translation>&amp;30 min</translation>
    </message>
    <message>
        <source>&amp;1 hour</source>
        <translation>&amp;1 heure</translation>
    </message>
    <message>
        <source>&amp;2 hour</source>
        <translation>&amp;2 heures</translation>
    </message>
</context>
<context>
    <name>CountdownNotice</name>
    <message>
        <source>%1 countdown finished</source>
        <translation>Compte à rebours de %1 terminé</translation>
    </message>
    <message>
        <source>Show the clock</source>
        <translation>Afficher l’horloge</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>DISPLAY is not set</source>
        <translation>DISPLAY n’est pas défini</translation>
    </message>
    <message>
        <source>the X display &quot;%1&quot; does not answer</source>
        <translation>l’affichage X «&#xa0;%1&#xa0;» ne répond pas</translation>
    </message>
    <message>
        <source>WAYLAND_DISPLAY is not set</source>
        <translation>WAYLAND_DISPLAY n’est pas défini</translation>
    </message>
    <message>
        <source>the Wayland display &quot;%1&quot; does not answer</source>
        <translation>l’affichage Wayland «&#xa0;%1&#xa0;» ne répond pas</translation>
    </message>
    <message>
        <source>no display to show the clock on: %1</source>
        <translation>aucun affichage où montrer l’horloge&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>SettingsKeeper</name>
    <message>
        <source>horvane: the settings were not saved: %1
</source>
        <translation>horvane&#xa0;: les réglages n’ont pas été enregistrés&#xa0;: %1
</translation>
    </message>
</context>
<context>
    <name>TransparencyChoices</name>
    <message>
        <source>&amp;Visible</source>
        <translation>&amp;Opaque</translation>
    </message>
    <message>
        <source>&amp;10%</source>
        <translation>&amp;10&#xa0;%</translation>
    </message>
    <message>
        <source>&amp;20%</source>
        <translation>&amp;20&#xa0;%</translation>
    </message>
    <message>
        <source>2&amp;5%</source>
        <translation>2&amp;5&#xa0;%</translation>
    </message>
    <message>
        <source>5&amp;0%</source>
        <translation>5&amp;0&#xa0;%</translation>
    </message>
    <message>
        <source>&amp;75%</source>
        <translation>&amp;75&#xa0;%</translation>
    </message>
    <message>
        <source>&amp;85%</source>
        <translation>&amp;85&#xa0;%</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>horvane: the running clock did not take the command
</source>
        <translation>horvane&#xa0;: l’horloge lancée n’a pas pris la commande
</translation>
    </message>
    <message>
        <source>horvane: running unguarded: %1
</source>
        <translation>horvane&#xa0;: lancée sans protection contre une seconde horloge&#xa0;: %1
</translation>
    </message>
</context>
</TS>
