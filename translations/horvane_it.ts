<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
</context>
<context>
    <name>ClockWindow</name>
    <message>
        <source>Always on top</source>
        <translation>Sempre in primo piano</translation>
    </message>
    <message>
        <source>Hide to tray</source>
        <translation>Nascondi nell&apos;area di notifica</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Avvia</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Ferma</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Informazioni</translation>
    </message>
    <message>
        <source>A&amp;utorun</source>
        <translation>Avvio a&amp;utomatico</translation>
    </message>
    <message>
        <source>&amp;Clock</source>
        <translation>&amp;Orologio</translation>
    </message>
    <message>
        <source>Count&amp;Down</source>
        <translation>&amp;Conto alla rovescia</translation>
    </message>
    <message>
        <source>&amp;Stop-watch</source>
        <translation>Crono&amp;metro</translation>
    </message>
    <message>
        <source>Seconds before &amp;New Year</source>
        <translation>Secon&amp;di a Capodanno</translation>
    </message>
    <message>
        <source>&amp;Indicator Style</source>
        <translation>Sti&amp;le dei segmenti</translation>
    </message>
    <message>
        <source>&amp;Thin</source>
        <translation>&amp;Sottile</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation>&amp;Normale</translation>
    </message>
    <message>
        <source>T&amp;hick</source>
        <translation>S&amp;pesso</translation>
    </message>
    <message>
        <source>Indicator &amp;BackColor</source>
        <translation>Colore dello sc&amp;hermo</translation>
    </message>
    <message>
        <source>Nu&amp;mber BackColor</source>
        <translation>Colore dei segmenti &amp;spenti</translation>
    </message>
    <message>
        <source>Number &amp;ForeColor</source>
        <translation>Colore dei segmenti &amp;accesi</translation>
    </message>
    <message>
        <source>&amp;Restore default settings</source>
        <translation>&amp;Ripristina impostazioni predefinite</translation>
    </message>
    <message>
        <source>F&amp;orm BackColor</source>
        <translation>Colore della &amp;finestra</translation>
    </message>
    <message>
        <source>&amp;Transparency</source>
        <translation>&amp;Trasparenza</translation>
    </message>
    <message>
        <source>&amp;Hide to tray</source>
        <translation>&amp;Nascondi nell&apos;area di notifica</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>Show &amp;Program</source>
        <translation>Mostra il &amp;programma</translation>
    </message>
    <message>
        <source>&amp;Hide To Tray</source>
        <translation>&amp;Nascondi nell&apos;area di notifica</translation>
    </message>
    <message>
        <source>No notification area to hide to on this desktop</source>
        <translation>Questo desktop non ha un&apos;area di notifica in cui nascondersi</translation>
    </message>
    <message>
        <source>This desktop keeps stacking for itself</source>
        <translation>Questo desktop decide da sé l&apos;ordine delle finestre</translation>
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
        <translation>Personalizzato...</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source> or </source>
        <comment>the last of the lengths</comment>
        <translation> o </translation>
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
        <translation>Uso: horvane [OPZIONE]
Un orologio da scrivania con un display a segmenti a cristalli liquidi.

  -h, --help             mostra questo aiuto ed esce
  -v, --version          mostra la versione ed esce

Comandi per l&apos;orologio: un orologio già avviato fa ciò che fa la sua voce
di menu e questo comando termina; altrimenti un orologio si avvia così.
  --clock                mostra l&apos;ora del giorno
  --countdown DURATA     conto alla rovescia di DURATA: %1
  --stop-watch           avvia il cronometro
  --new-year             conta i secondi che mancano a Capodanno
  --show                 porta l&apos;orologio in primo piano, anche dall&apos;area di notifica

Sono accettate anche le opzioni proprie di Qt, come -platform NOME e -display SCHERMO.
</translation>
    </message>
    <message>
        <source>horvane: %1
Try &apos;horvane --help&apos; for more information.
</source>
        <translation>horvane: %1
Provare «horvane --help» per maggiori informazioni.
</translation>
    </message>
    <message>
        <source>--countdown takes %1</source>
        <translation>--countdown accetta %1</translation>
    </message>
    <message>
        <source>%1, not &quot;%2&quot;</source>
        <translation>%1, non «%2»</translation>
    </message>
    <message>
        <source>give the clock one command at a time</source>
        <translation>dare all&apos;orologio un solo comando alla volta</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;</source>
        <translation>argomento inatteso «%1»</translation>
    </message>
    <message>
        <source>the option &quot;%1&quot; needs a value</source>
        <translation>l&apos;opzione «%1» richiede un valore</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;</source>
        <translation>opzione sconosciuta «%1»</translation>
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
        <translation>&amp;1 ora</translation>
    </message>
    <message>
        <source>&amp;2 hour</source>
        <translation>&amp;2 ore</translation>
    </message>
</context>
<context>
    <name>CountdownNotice</name>
    <message>
        <source>%1 countdown finished</source>
        <translation>Conto alla rovescia di %1 terminato</translation>
    </message>
    <message>
        <source>Show the clock</source>
        <translation>Mostra l&apos;orologio</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>DISPLAY is not set</source>
        <translation>DISPLAY non è impostata</translation>
    </message>
    <message>
        <source>the X display &quot;%1&quot; does not answer</source>
        <translation>il display X «%1» non risponde</translation>
    </message>
    <message>
        <source>WAYLAND_DISPLAY is not set</source>
        <translation>WAYLAND_DISPLAY non è impostata</translation>
    </message>
    <message>
        <source>the Wayland display &quot;%1&quot; does not answer</source>
        <translation>il display Wayland «%1» non risponde</translation>
    </message>
    <message>
        <source>no display to show the clock on: %1</source>
        <translation>nessuno schermo su cui mostrare l&apos;orologio: %1</translation>
    </message>
</context>
<context>
    <name>SettingsKeeper</name>
    <message>
        <source>horvane: the settings were not saved: %1
</source>
        <translation>horvane: le impostazioni non sono state salvate: %1
</translation>
    </message>
</context>
<context>
    <name>TransparencyChoices</name>
    <message>
        <source>&amp;Visible</source>
        <translation>&amp;Opaco</translation>
    </message>
    <message>
        <source>&amp;10%</source>
        <translation>&amp;10%</translation>
    </message>
    <message>
        <source>&amp;20%</source>
        <translation>&amp;20%</translation>
    </message>
    <message>
        <source>2&amp;5%</source>
        <translation>2&amp;5%</translation>
    </message>
    <message>
        <source>5&amp;0%</source>
        <translation>5&amp;0%</translation>
    </message>
    <message>
        <source>&amp;75%</source>
        <translation>&amp;75%</translation>
    </message>
    <message>
        <source>&amp;85%</source>
        <translation>&amp;85%</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>horvane: the running clock did not take the command
</source>
        <translation>horvane: l&apos;orologio avviato non ha accettato il comando
</translation>
    </message>
    <message>
        <source>horvane: running unguarded: %1
</source>
        <translation>horvane: avviato senza protezione da un secondo orologio: %1
</translation>
    </message>
</context>
</TS>
