<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
</context>
<context>
    <name>ClockWindow</name>
    <message>
        <source>Always on top</source>
        <translation>Siempre encima</translation>
    </message>
    <message>
        <source>Hide to tray</source>
        <translation>Ocultar en la bandeja del sistema</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menú</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <source>A&amp;utorun</source>
        <translation>Inicio a&amp;utomático</translation>
    </message>
    <message>
        <source>&amp;Clock</source>
        <translation>&amp;Reloj</translation>
    </message>
    <message>
        <source>Count&amp;Down</source>
        <translation>&amp;Cuenta atrás</translation>
    </message>
    <message>
        <source>&amp;Stop-watch</source>
        <translation>Cro&amp;nómetro</translation>
    </message>
    <message>
        <source>Seconds before &amp;New Year</source>
        <translation>Segun&amp;dos hasta Año Nuevo</translation>
    </message>
    <message>
        <source>&amp;Indicator Style</source>
        <translation>&amp;Grosor del trazo</translation>
    </message>
    <message>
        <source>&amp;Thin</source>
        <translation>&amp;Fino</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation>&amp;Normal</translation>
    </message>
    <message>
        <source>T&amp;hick</source>
        <translation>&amp;Grueso</translation>
    </message>
    <message>
        <source>Indicator &amp;BackColor</source>
        <translation>Color de la &amp;pantalla</translation>
    </message>
    <message>
        <source>Nu&amp;mber BackColor</source>
        <translation>Color de los segmentos apagad&amp;os</translation>
    </message>
    <message>
        <source>Number &amp;ForeColor</source>
        <translation>Color de los segmentos &amp;encendidos</translation>
    </message>
    <message>
        <source>&amp;Restore default settings</source>
        <translation>Restablecer a&amp;justes predeterminados</translation>
    </message>
    <message>
        <source>F&amp;orm BackColor</source>
        <translation>Color de la &amp;ventana</translation>
    </message>
    <message>
        <source>&amp;Transparency</source>
        <translation>&amp;Transparencia</translation>
    </message>
    <message>
        <source>&amp;Hide to tray</source>
        <translation>Ocu&amp;ltar en la bandeja del sistema</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Show &amp;Program</source>
        <translation>&amp;Mostrar el programa</translation>
    </message>
    <message>
        <source>&amp;Hide To Tray</source>
        <translation>Ocu&amp;ltar en la bandeja del sistema</translation>
    </message>
    <message>
        <source>No notification area to hide to on this desktop</source>
        <translation>Este escritorio no tiene bandeja del sistema en la que ocultarse</translation>
    </message>
    <message>
        <source>This desktop keeps stacking for itself</source>
        <translation>Este escritorio decide por sí mismo el orden de las ventanas</translation>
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
        <translation>Personalizado...</translation>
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
        <translation>Uso: horvane [OPCIÓN]
Un reloj de escritorio con una pantalla de segmentos de cristal líquido.

  -h, --help             muestra esta ayuda y termina
  -v, --version          muestra la versión y termina

Órdenes para el reloj: un reloj que ya esté en marcha hace lo que hace su
elemento del menú y esta orden termina; si no, un reloj se inicia así.
  --clock                muestra la hora del día
  --countdown DURACIÓN   cuenta atrás DURACIÓN: %1
  --stop-watch           pone en marcha el cronómetro
  --new-year             cuenta los segundos hasta Año Nuevo
  --show                 trae el reloj al frente, también desde la bandeja

También se aceptan las opciones propias de Qt, como -platform NOMBRE y -display PANTALLA.
</translation>
    </message>
    <message>
        <source>horvane: %1
Try &apos;horvane --help&apos; for more information.
</source>
        <translation>horvane: %1
Pruebe «horvane --help» para más información.
</translation>
    </message>
    <message>
        <source>--countdown takes %1</source>
        <translation>--countdown admite %1</translation>
    </message>
    <message>
        <source>%1, not &quot;%2&quot;</source>
        <translation>%1, no «%2»</translation>
    </message>
    <message>
        <source>give the clock one command at a time</source>
        <translation>dé al reloj una sola orden cada vez</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;</source>
        <translation>argumento inesperado «%1»</translation>
    </message>
    <message>
        <source>the option &quot;%1&quot; needs a value</source>
        <translation>la opción «%1» necesita un valor</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;</source>
        <translation>opción desconocida «%1»</translation>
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
        <translation>&amp;1 hora</translation>
    </message>
    <message>
        <source>&amp;2 hour</source>
        <translation>&amp;2 horas</translation>
    </message>
</context>
<context>
    <name>CountdownNotice</name>
    <message>
        <source>%1 countdown finished</source>
        <translation>Ha terminado la cuenta atrás de %1</translation>
    </message>
    <message>
        <source>Show the clock</source>
        <translation>Mostrar el reloj</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>DISPLAY is not set</source>
        <translation>DISPLAY no está definida</translation>
    </message>
    <message>
        <source>the X display &quot;%1&quot; does not answer</source>
        <translation>la pantalla X «%1» no responde</translation>
    </message>
    <message>
        <source>WAYLAND_DISPLAY is not set</source>
        <translation>WAYLAND_DISPLAY no está definida</translation>
    </message>
    <message>
        <source>the Wayland display &quot;%1&quot; does not answer</source>
        <translation>la pantalla Wayland «%1» no responde</translation>
    </message>
    <message>
        <source>no display to show the clock on: %1</source>
        <translation>no hay ninguna pantalla en la que mostrar el reloj: %1</translation>
    </message>
</context>
<context>
    <name>SettingsKeeper</name>
    <message>
        <source>horvane: the settings were not saved: %1
</source>
        <translation>horvane: no se guardaron los ajustes: %1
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
        <translation>horvane: el reloj en marcha no aceptó la orden
</translation>
    </message>
    <message>
        <source>horvane: running unguarded: %1
</source>
        <translation>horvane: en marcha sin protección contra un segundo reloj: %1
</translation>
    </message>
</context>
</TS>
