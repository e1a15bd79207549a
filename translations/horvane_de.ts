<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
</context>
<context>
    <name>ClockWindow</name>
    <message>
        <source>Always on top</source>
        <translation>Immer im Vordergrund</translation>
    </message>
    <message>
        <source>Hide to tray</source>
        <translation>In den Infobereich ausblenden</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Über</translation>
    </message>
    <message>
        <source>A&amp;utorun</source>
        <translation>&amp;Autostart</translation>
    </message>
    <message>
        <source>&amp;Clock</source>
        <translation>&amp;Uhr</translation>
    </message>
    <message>
        <source>Count&amp;Down</source>
        <translation>&amp;Countdown</translation>
    </message>
    <message>
        <source>&amp;Stop-watch</source>
        <translation>&amp;Stoppuhr</translation>
    </message>
    <message>
        <source>Seconds before &amp;New Year</source>
        <translation>Sekunden bis &amp;Neujahr</translation>
    </message>
    <message>
        <source>&amp;Indicator Style</source>
        <translation>S&amp;trichstärke</translation>
    </message>
    <message>
        <source>&amp;Thin</source>
        <translation>&amp;Dünn</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation>&amp;Normal</translation>
    </message>
    <message>
        <source>T&amp;hick</source>
        <translation>D&amp;ick</translation>
    </message>
    <message>
        <source>Indicator &amp;BackColor</source>
        <translation>&amp;Farbe der Anzeige</translation>
    </message>
    <message>
        <source>Nu&amp;mber BackColor</source>
        <translation>Farbe der &amp;dunklen Segmente</translation>
    </message>
    <message>
        <source>Number &amp;ForeColor</source>
        <translation>Farbe der &amp;leuchtenden Segmente</translation>
    </message>
    <message>
        <source>&amp;Restore default settings</source>
        <translation>Standardeinstellungen &amp;wiederherstellen</translation>
    </message>
    <message>
        <source>F&amp;orm BackColor</source>
        <translation>F&amp;ensterfarbe</translation>
    </message>
    <message>
        <source>&amp;Transparency</source>
        <translation>Transpa&amp;renz</translation>
    </message>
    <message>
        <source>&amp;Hide to tray</source>
        <translation>&amp;In den Infobereich ausblenden</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Show &amp;Program</source>
        <translation>&amp;Programm anzeigen</translation>
    </message>
    <message>
        <source>&amp;Hide To Tray</source>
        <translation>&amp;In den Infobereich ausblenden</translation>
    </message>
    <message>
        <source>No notification area to hide to on this desktop</source>
        <translation>Diese Arbeitsumgebung hat keinen Infobereich zum Ausblenden</translation>
    </message>
    <message>
        <source>This desktop keeps stacking for itself</source>
        <translation>Diese Arbeitsumgebung bestimmt die Reihenfolge der Fenster selbst</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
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
        <translation>Benutzerdefiniert...</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source> or </source>
        <comment>the last of the lengths</comment>
        <translation> oder </translation>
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
        <translation>Aufruf: horvane [OPTION]
Eine Desktop-Uhr mit Flüssigkristall-Segmentanzeige.

  -h, --help             diese Hilfe anzeigen und beenden
  -v, --version          die Version anzeigen und beenden

Befehle für die Uhr: Eine schon laufende Uhr tut, was ihr Menüeintrag tut,
und dieser Befehl endet; sonst startet eine Uhr auf diese Weise.
  --clock                die Uhrzeit anzeigen
  --countdown DAUER      DAUER herunterzählen: %1
  --stop-watch           die Stoppuhr starten
  --new-year             die Sekunden bis Neujahr zählen
  --show                 die Uhr nach vorn holen, auch aus dem Infobereich

Qts eigene Optionen wie -platform NAME und -display ANZEIGE gehen ebenfalls.
</translation>
    </message>
    <message>
        <source>horvane: %1
Try &apos;horvane --help&apos; for more information.
</source>
        <translation>horvane: %1
„horvane --help“ liefert weitere Informationen.
</translation>
    </message>
    <message>
        <source>--countdown takes %1</source>
        <translation>--countdown erwartet %1</translation>
    </message>
    <message>
        <source>%1, not &quot;%2&quot;</source>
        <translation>%1, nicht „%2“</translation>
    </message>
    <message>
        <source>give the clock one command at a time</source>
        <translation>der Uhr nur einen Befehl auf einmal geben</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;</source>
        <translation>unerwartetes Argument „%1“</translation>
    </message>
    <message>
        <source>the option &quot;%1&quot; needs a value</source>
        <translation>die Option „%1“ braucht einen Wert</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;</source>
        <translation>unbekannte Option „%1“</translation>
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
        <translation>&amp;1 Stunde</translation>
    </message>
    <message>
        <source>&amp;2 hour</source>
        <translation>&amp;2 Stunden</translation>
    </message>
</context>
<context>
    <name>CountdownNotice</name>
    <message>
        <source>%1 countdown finished</source>
        <translation>Countdown über %1 abgelaufen</translation>
    </message>
    <message>
        <source>Show the clock</source>
        <translation>Uhr anzeigen</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>DISPLAY is not set</source>
        <translation>DISPLAY ist nicht gesetzt</translation>
    </message>
    <message>
        <source>the X display &quot;%1&quot; does not answer</source>
        <translation>die X-Anzeige „%1“ antwortet nicht</translation>
    </message>
    <message>
        <source>WAYLAND_DISPLAY is not set</source>
        <translation>WAYLAND_DISPLAY ist nicht gesetzt</translation>
    </message>
    <message>
        <source>the Wayland display &quot;%1&quot; does not answer</source>
        <translation>die Wayland-Anzeige „%1“ antwortet nicht</translation>
    </message>
    <message>
        <source>no display to show the clock on: %1</source>
        <translation>keine Anzeige, auf der die Uhr erscheinen kann: %1</translation>
    </message>
</context>
<context>
    <name>SettingsKeeper</name>
    <message>
        <source>horvane: the settings were not saved: %1
</source>
        <translation>horvane: Die Einstellungen wurden nicht gespeichert: %1
</translation>
    </message>
</context>
<context>
    <name>TransparencyChoices</name>
    <message>
        <source>&amp;Visible</source>
        <translation>&amp;Deckend</translation>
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
        <translation>horvane: Die laufende Uhr hat den Befehl nicht angenommen
</translation>
    </message>
    <message>
        <source>horvane: running unguarded: %1
</source>
        <translation>horvane: läuft ohne Schutz vor einer zweiten Uhr: %1
</translation>
    </message>
</context>
</TS>
