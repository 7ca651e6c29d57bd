<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>BirthDateRules</name>
    <message>
        <source>Please Enter Your Name</source>
        <translation>Escribe tu nombre</translation>
    </message>
    <message>
        <source>Please Enter Correct Date Or Month!</source>
        <translation>¡Escribe un día o un mes válidos!</translation>
    </message>
    <message>
        <source>Please Enter Correct Date Or Month !</source>
        <translation>¡Escribe un día o un mes válidos!</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: %1 [options] [FILE]
</source>
        <translation>Uso: %1 [opciones] [ARCHIVO]
</translation>
    </message>
    <message>
        <source>%1: %2
%3Try &apos;%1 --help&apos; for more information.
</source>
        <translation>%1: %2
%3Prueba «%1 --help» para más información.
</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>falta el valor tras «%1».</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>valor inesperado tras «%1».</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>opción desconocida «%1».</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>opciones desconocidas: %1.</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opciones:</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>Argumentos:</translation>
    </message>
    <message>
        <source>Find your sun sign and what the colours of its zodiac flag say about you.</source>
        <translation>Descubre tu signo solar y lo que dicen de ti los colores de su bandera zodiacal.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Muestra esta ayuda y termina.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Muestra la versión y termina.</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>ARCHIVO</translation>
    </message>
    <message>
        <source>A saved reading (.zod) to open.</source>
        <translation>Lectura guardada (.zod) que se abrirá.</translation>
    </message>
    <message>
        <source>[FILE]</source>
        <translation>[ARCHIVO]</translation>
    </message>
    <message>
        <source>
Qt&apos;s own options, such as -platform NAME and -display NAME, are passed on to Qt.
</source>
        <translation>
Las opciones propias de Qt, como -platform NOMBRE y -display NOMBRE, se pasan a Qt.
</translation>
    </message>
    <message>
        <source>only one file can be opened at a time.</source>
        <translation>solo se puede abrir un archivo a la vez.</translation>
    </message>
    <message>
        <source>the file name is empty.</source>
        <translation>el nombre del archivo está vacío.</translation>
    </message>
    <message>
        <source>%1: a graphical display is needed (X11 or Wayland), and none could be reached</source>
        <translation>%1: se necesita una pantalla gráfica (X11 o Wayland) y no se pudo acceder a ninguna</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>%1
This file is set to read-only.
Try again with a different file name.</source>
        <translation>%1
Este archivo es de solo lectura.
Inténtalo de nuevo con otro nombre de archivo.</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 ya existe.
¿Quieres reemplazarlo?</translation>
    </message>
</context>
<context>
    <name>ImageList</name>
    <message>
        <source>The sign of %1</source>
        <translation>El signo de %1</translation>
    </message>
    <message>
        <source>The flag of %1</source>
        <translation>La bandera de %1</translation>
    </message>
</context>
<context>
    <name>InstanceChannel</name>
    <message>
        <source>it takes no requests.</source>
        <translation>no acepta solicitudes.</translation>
    </message>
    <message>
        <source>it cannot be reached (%1).</source>
        <translation>no se puede conectar con él (%1).</translation>
    </message>
    <message>
        <source>the path is too long to hand over.</source>
        <translation>la ruta es demasiado larga para pasársela.</translation>
    </message>
    <message>
        <source>it cannot be reached.</source>
        <translation>no se puede conectar con él.</translation>
    </message>
    <message>
        <source>it did not answer in time.</source>
        <translation>no respondió a tiempo.</translation>
    </message>
    <message>
        <source>it does not listen for files from other launches.</source>
        <translation>no recibe archivos de otras ejecuciones del programa.</translation>
    </message>
    <message>
        <source>it stopped answering.</source>
        <translation>dejó de responder.</translation>
    </message>
    <message>
        <source>it gave an answer that was not understood.</source>
        <translation>dio una respuesta que no se entendió.</translation>
    </message>
    <message>
        <source>it ended the call without an answer.</source>
        <translation>cerró la conexión sin responder.</translation>
    </message>
</context>
<context>
    <name>Launchers</name>
    <message>
        <source>Opens %1 in your web browser</source>
        <translation>Abre %1 en tu navegador web</translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>&amp;Online Help</source>
        <translation>Ayuda en &amp;línea</translation>
    </message>
    <message>
        <source>&amp;Visit Us Online</source>
        <translation>&amp;Sitio web</translation>
    </message>
    <message>
        <source>Check for Software &amp;Update</source>
        <translation>&amp;Buscar actualizaciones</translation>
    </message>
    <message>
        <source>&amp;About Software</source>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <source>&amp;Donate</source>
        <translation>&amp;Donar</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Find Vexora</source>
        <translation>&amp;Buscar Vexora</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Volver</translation>
    </message>
</context>
<context>
    <name>Months</name>
    <message>
        <source>January</source>
        <translation>enero</translation>
    </message>
    <message>
        <source>February</source>
        <translation>febrero</translation>
    </message>
    <message>
        <source>March</source>
        <translation>marzo</translation>
    </message>
    <message>
        <source>April</source>
        <translation>abril</translation>
    </message>
    <message>
        <source>May</source>
        <translation>mayo</translation>
    </message>
    <message>
        <source>June</source>
        <translation>junio</translation>
    </message>
    <message>
        <source>July</source>
        <translation>julio</translation>
    </message>
    <message>
        <source>August</source>
        <translation>agosto</translation>
    </message>
    <message>
        <source>September</source>
        <translation>septiembre</translation>
    </message>
    <message>
        <source>October</source>
        <translation>octubre</translation>
    </message>
    <message>
        <source>November</source>
        <translation>noviembre</translation>
    </message>
    <message>
        <source>December</source>
        <translation>diciembre</translation>
    </message>
</context>
<context>
    <name>Printers</name>
    <message>
        <source>No printer is installed.</source>
        <translation>No hay ninguna impresora instalada.</translation>
    </message>
    <message>
        <source>No printer is set as the default printer.</source>
        <translation>No hay ninguna impresora predeterminada.</translation>
    </message>
    <message>
        <source>The printer %1 is stopped.</source>
        <translation>La impresora %1 está detenida.</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>it is about to end (its exit screen is open).</source>
        <translation>está a punto de cerrarse (su pantalla de salida está abierta).</translation>
    </message>
    <message>
        <source>Qel Vexora did not open %1: %2</source>
        <translation>Qel Vexora no abrió %1: %2</translation>
    </message>
</context>
<context>
    <name>Reading</name>
    <message>
        <source>Sun Sign</source>
        <translation>Signo solar</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>Elemento</translation>
    </message>
    <message>
        <source>Ruling Planet</source>
        <translation>Planeta regente</translation>
    </message>
    <message>
        <source>Lucky Number</source>
        <translation>Número de la suerte</translation>
    </message>
    <message>
        <source>Lucky Color</source>
        <translation>Color de la suerte</translation>
    </message>
    <message>
        <source>Lucky Day</source>
        <translation>Día de la suerte</translation>
    </message>
    <message>
        <source>Compatibility</source>
        <translation>Afinidad</translation>
    </message>
    <message>
        <source>Birth Stone</source>
        <translation>Piedra natal</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Cualidad</translation>
    </message>
    <message>
        <source>Famous Persons Born Under Your Sign</source>
        <translation>Famosos de tu signo</translation>
    </message>
    <message>
        <source>Positive Traits</source>
        <translation>Virtudes</translation>
    </message>
    <message>
        <source>Negative Traits</source>
        <translation>Defectos</translation>
    </message>
</context>
<context>
    <name>ReadingFiles</name>
    <message>
        <source>The reading could not be saved to %1.
%2</source>
        <translation>No se pudo guardar la lectura en %1.
%2</translation>
    </message>
    <message>
        <source>The reading could not be printed.
%1</source>
        <translation>No se pudo imprimir la lectura.
%1</translation>
    </message>
    <message>
        <source>Qel Vexora reading</source>
        <translation>Lectura de Qel Vexora</translation>
    </message>
    <message>
        <source>The PDF file could not be made in full.</source>
        <translation>No se pudo crear el archivo PDF completo.</translation>
    </message>
    <message>
        <source>

Save it as a PDF file instead?</source>
        <translation>

¿Prefieres guardarla como archivo PDF?</translation>
    </message>
    <message>
        <source>Save the reading as a PDF file</source>
        <translation>Guardar la lectura como archivo PDF</translation>
    </message>
    <message>
        <source>PDF File (*.pdf)|*.pdf</source>
        <translation>Archivo PDF (*.pdf)|*.pdf</translation>
    </message>
    <message>
        <source>Select the source file</source>
        <translation>Seleccionar el archivo de origen</translation>
    </message>
    <message>
        <source>Qel Zodiac Signs (*.zod)|*.zod</source>
        <translation>Signos del zodiaco Qel (*.zod)|*.zod</translation>
    </message>
    <message>
        <source>The file %1 cannot be opened.
%2</source>
        <translation>No se puede abrir el archivo %1.
%2</translation>
    </message>
    <message>
        <source>Save Your Zodiac Signs Result ....</source>
        <translation>Guardar el resultado de tu signo …</translation>
    </message>
    <message>
        <source>Rich Text Format | *.zod</source>
        <translation>Formato de texto enriquecido | *.zod</translation>
    </message>
    <message>
        <source>These characters of the name cannot be kept in a saved reading and would come back as &quot;?&quot;: %1
Save anyway?</source>
        <translation>Estos caracteres del nombre no se pueden conservar en una lectura guardada y volverían como «?»: %1
¿Guardar de todos modos?</translation>
    </message>
    <message>
        <source>The printer system refused the job.</source>
        <translation>El sistema de impresión rechazó el trabajo.</translation>
    </message>
</context>
<context>
    <name>ReadingReport</name>
    <message>
        <source>Qel Vexora reading for %1</source>
        <translation>Lectura de Qel Vexora para %1</translation>
    </message>
    <message>
        <source>Born on %1 %2 %3</source>
        <translation>Fecha de nacimiento: %1 de %2 de %3</translation>
    </message>
    <message>
        <source>Born on 1 %1 %2</source>
        <translation>Fecha de nacimiento: 1 de %1 de %2</translation>
    </message>
</context>
<context>
    <name>SavedEntry</name>
    <message>
        <source>Please Check The File.</source>
        <translation>Revisa el archivo.</translation>
    </message>
</context>
<context>
    <name>SignCatalogue</name>
    <message>
        <source>Aries</source>
        <translation>Aries</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>Fuego</translation>
    </message>
    <message>
        <source>Cardinal</source>
        <translation>Cardinal</translation>
    </message>
    <message>
        <source>Mars</source>
        <translation>Marte</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Martes</translation>
    </message>
    <message>
        <source>Diamond</source>
        <translation>Diamante</translation>
    </message>
    <message>
        <source>Leo, Sagittarius</source>
        <translation>Leo, Sagitario</translation>
    </message>
    <message>
        <source>Taurus</source>
        <translation>Tauro</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>Tierra</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>Fijo</translation>
    </message>
    <message>
        <source>Venus</source>
        <translation>Venus</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Viernes</translation>
    </message>
    <message>
        <source>Emerald</source>
        <translation>Esmeralda</translation>
    </message>
    <message>
        <source>Capricorn, Virgo</source>
        <translation>Capricornio, Virgo</translation>
    </message>
    <message>
        <source>Gemini</source>
        <translation>Géminis</translation>
    </message>
    <message>
        <source>Air</source>
        <translation>Aire</translation>
    </message>
    <message>
        <source>Mutable</source>
        <translation>Mutable</translation>
    </message>
    <message>
        <source>Mercury</source>
        <translation>Mercurio</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Amarillo</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Miércoles</translation>
    </message>
    <message>
        <source>Agate</source>
        <translation>Ágata</translation>
    </message>
    <message>
        <source>Aquarius, Libra</source>
        <translation>Acuario, Libra</translation>
    </message>
    <message>
        <source>Cancer</source>
        <translation>Cáncer</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>Agua</translation>
    </message>
    <message>
        <source>The Moon</source>
        <translation>La Luna</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Plateado</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Lunes</translation>
    </message>
    <message>
        <source>Pearl</source>
        <translation>Perla</translation>
    </message>
    <message>
        <source>Pisces, Scorpio</source>
        <translation>Piscis, Escorpio</translation>
    </message>
    <message>
        <source>Leo</source>
        <translation>Leo</translation>
    </message>
    <message>
        <source>The Sun</source>
        <translation>El Sol</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Dorado</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Domingo</translation>
    </message>
    <message>
        <source>Ruby</source>
        <translation>Rubí</translation>
    </message>
    <message>
        <source>Aries, Sagittarius</source>
        <translation>Aries, Sagitario</translation>
    </message>
    <message>
        <source>Virgo</source>
        <translation>Virgo</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Sapphire</source>
        <translation>Zafiro</translation>
    </message>
    <message>
        <source>Capricorn, Taurus</source>
        <translation>Capricornio, Tauro</translation>
    </message>
    <message>
        <source>Libra</source>
        <translation>Libra</translation>
    </message>
    <message>
        <source>Opal</source>
        <translation>Ópalo</translation>
    </message>
    <message>
        <source>Aquarius, Gemini</source>
        <translation>Acuario, Géminis</translation>
    </message>
    <message>
        <source>Scorpio</source>
        <translation>Escorpio</translation>
    </message>
    <message>
        <source>Pluto and Mars</source>
        <translation>Plutón y Marte</translation>
    </message>
    <message>
        <source>Burgundy and Black</source>
        <translation>Rojo vino y negro</translation>
    </message>
    <message>
        <source>Topaz</source>
        <translation>Topacio</translation>
    </message>
    <message>
        <source>Cancer, Pisces</source>
        <translation>Cáncer, Piscis</translation>
    </message>
    <message>
        <source>Sagittarius</source>
        <translation>Sagitario</translation>
    </message>
    <message>
        <source>Jupiter</source>
        <translation>Júpiter</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Púrpura</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Jueves</translation>
    </message>
    <message>
        <source>Turquoise</source>
        <translation>Turquesa</translation>
    </message>
    <message>
        <source>Aries, Leo</source>
        <translation>Aries, Leo</translation>
    </message>
    <message>
        <source>Capricorn</source>
        <translation>Capricornio</translation>
    </message>
    <message>
        <source>Saturn</source>
        <translation>Saturno</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>Marrón</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Sábado</translation>
    </message>
    <message>
        <source>Garnet</source>
        <translation>Granate</translation>
    </message>
    <message>
        <source>Taurus, Virgo</source>
        <translation>Tauro, Virgo</translation>
    </message>
    <message>
        <source>Aquarius</source>
        <translation>Acuario</translation>
    </message>
    <message>
        <source>Uranus and Saturn</source>
        <translation>Urano y Saturno</translation>
    </message>
    <message>
        <source>Violet</source>
        <translation>Violeta</translation>
    </message>
    <message>
        <source>Amethyst</source>
        <translation>Amatista</translation>
    </message>
    <message>
        <source>Gemini, Libra</source>
        <translation>Géminis, Libra</translation>
    </message>
    <message>
        <source>Pisces</source>
        <translation>Piscis</translation>
    </message>
    <message>
        <source>Neptune and Jupiter</source>
        <translation>Neptuno y Júpiter</translation>
    </message>
    <message>
        <source>Sea green</source>
        <translation>Verde mar</translation>
    </message>
    <message>
        <source>Aquamarine</source>
        <translation>Aguamarina</translation>
    </message>
    <message>
        <source>Cancer, Scorpio</source>
        <translation>Cáncer, Escorpio</translation>
    </message>
    <message>
        <source>FLAG OF ARIES</source>
        <translation>BANDERA DE ARIES</translation>
    </message>
    <message>
        <source>FLAG OF TAURUS</source>
        <translation>BANDERA DE TAURO</translation>
    </message>
    <message>
        <source>FLAG OF GEMINI</source>
        <translation>BANDERA DE GÉMINIS</translation>
    </message>
    <message>
        <source>FLAG OF CANCER</source>
        <translation>BANDERA DE CÁNCER</translation>
    </message>
    <message>
        <source>FLAG OF LEO</source>
        <translation>BANDERA DE LEO</translation>
    </message>
    <message>
        <source>FLAG OF VIRGO</source>
        <translation>BANDERA DE VIRGO</translation>
    </message>
    <message>
        <source>FLAG OF LIBRA</source>
        <translation>BANDERA DE LIBRA</translation>
    </message>
    <message>
        <source>FLAG OF SCORPIO</source>
        <translation>BANDERA DE ESCORPIO</translation>
    </message>
    <message>
        <source>FLAG OF SAGITTARIUS</source>
        <translation>BANDERA DE SAGITARIO</translation>
    </message>
    <message>
        <source>FLAG OF CAPRICORN</source>
        <translation>BANDERA DE CAPRICORNIO</translation>
    </message>
    <message>
        <source>FLAG OF PISCES</source>
        <translation>BANDERA DE PISCIS</translation>
    </message>
    <message>
        <source>The </source>
        <translation>La </translation>
    </message>
    <message>
        <source>The center of the </source>
        <translation>El centro de la </translation>
    </message>
    <message>
        <source>Vincent van Gogh, Charlie Chaplin, Hans Christian Andersen, Maya Angelou, Marlon Brando.</source>
        <translation>Vincent van Gogh, Charlie Chaplin, Hans Christian Andersen, Maya Angelou, Marlon Brando.</translation>
    </message>
    <message>
        <source>Karl Marx, Sigmund Freud, Johannes Brahms, Audrey Hepburn, George Clooney.</source>
        <translation>Karl Marx, Sigmund Freud, Johannes Brahms, Audrey Hepburn, George Clooney.</translation>
    </message>
    <message>
        <source>Queen Victoria, Marilyn Monroe, Frank Lloyd Wright, William Butler Yeats, Natalie Portman.</source>
        <translation>La reina Victoria, Marilyn Monroe, Frank Lloyd Wright, William Butler Yeats, Natalie Portman.</translation>
    </message>
    <message>
        <source>Princess Diana, Frida Kahlo, Gustav Mahler, Lionel Messi, Helen Keller.</source>
        <translation>Diana de Gales, Frida Kahlo, Gustav Mahler, Lionel Messi, Helen Keller.</translation>
    </message>
    <message>
        <source>Barack Obama, Madonna, Mick Jagger, Neil Armstrong, Alfred Hitchcock, Robert De Niro.</source>
        <translation>Barack Obama, Madonna, Mick Jagger, Neil Armstrong, Alfred Hitchcock, Robert De Niro.</translation>
    </message>
    <message>
        <source>Michael Jackson, Agatha Christie, Ingrid Bergman, Sean Connery, Keanu Reeves.</source>
        <translation>Michael Jackson, Agatha Christie, Ingrid Bergman, Sean Connery, Keanu Reeves.</translation>
    </message>
    <message>
        <source>Mahatma Gandhi, John Lennon, Oscar Wilde, Serena Williams, Eleanor Roosevelt.</source>
        <translation>Mahatma Gandhi, John Lennon, Oscar Wilde, Serena Williams, Eleanor Roosevelt.</translation>
    </message>
    <message>
        <source>Pablo Picasso, Marie Curie, Julia Roberts, Auguste Rodin, Theodore Roosevelt.</source>
        <translation>Pablo Picasso, Marie Curie, Julia Roberts, Auguste Rodin, Theodore Roosevelt.</translation>
    </message>
    <message>
        <source>Walt Disney, Winston Churchill, Jane Austen, Frank Sinatra, Taylor Swift, Britney Spears, Jimi Hendrix.</source>
        <translation>Walt Disney, Winston Churchill, Jane Austen, Frank Sinatra, Taylor Swift, Britney Spears, Jimi Hendrix.</translation>
    </message>
    <message>
        <source>Elvis Presley, David Bowie, Stephen Hawking, Louis Pasteur, Henri Matisse, Denzel Washington, Marlene Dietrich.</source>
        <translation>Elvis Presley, David Bowie, Stephen Hawking, Louis Pasteur, Henri Matisse, Denzel Washington, Marlene Dietrich.</translation>
    </message>
    <message>
        <source>Wolfgang Amadeus Mozart, Abraham Lincoln, Charles Darwin, Bob Marley, Charles Dickens.</source>
        <translation>Wolfgang Amadeus Mozart, Abraham Lincoln, Charles Darwin, Bob Marley, Charles Dickens.</translation>
    </message>
    <message>
        <source>Albert Einstein, Elizabeth Taylor, Steve Jobs, Alexander Graham Bell, Pierre-Auguste Renoir.</source>
        <translation>Albert Einstein, Elizabeth Taylor, Steve Jobs, Alexander Graham Bell, Pierre-Auguste Renoir.</translation>
    </message>
    <message>
        <source>You are a born pioneer, happiest when you are the first to set foot on new ground and never content to follow a path that somebody else has already worn smooth. You rely on yourself before anybody else, and you would rather solve a problem with your own two hands than wait for help to arrive. Your courage is real and quietly contagious: where others see danger, you see a challenge worth meeting head on. Your mind is quick and sharply analytical, so you size up a situation in moments and act while others are still weighing their options. You have energy to spare, and people often wonder where you find it. You love a good contest and play to win, yet a worthy rival earns your respect as much as your competitive fire.</source>
        <translation>Tienes espíritu de pionero, y nada te hace más feliz que pisar antes que nadie un terreno nuevo; jamás te conformas con seguir un camino que otros ya han allanado. Confías en ti por encima de todo y prefieres resolver un problema con tus propias manos a esperar a que llegue ayuda. Tu valor es auténtico y se contagia sin ruido: donde otros ven peligro, tú ves un desafío que merece afrontarse de frente. Tu mente es rápida y muy analítica, así que captas una situación en un instante y actúas mientras los demás aún sopesan sus opciones. Te sobra energía, y la gente a menudo se pregunta de dónde la sacas. Te encanta una buena competición y juegas para ganar, pero un rival digno se gana tu respeto tanto como aviva tu espíritu competitivo.</translation>
    </message>
    <message>
        <source>You have a patience that others can only envy, and you know that the best things in life grow slowly and are worth the wait. You are practical to the core, preferring solid results to grand promises, and your feet stay firmly on the ground when those around you are carried away. Once you give your loyalty, you give it for life, and the people you love feel safe and cherished in your steady, gentle warmth. You have a shrewd head for money and rarely spend a penny without knowing what it will bring you in return. Friends and colleagues know that you can always be depended upon, because you finish what you start. You work in a careful, methodical way, and your natural caution keeps you from many of the mistakes that trip up more hasty people.</source>
        <translation>Tienes una paciencia que los demás solo pueden envidiar, y sabes que lo mejor de la vida crece despacio y merece la espera. Eres una persona práctica hasta la médula: prefieres resultados sólidos a grandes promesas, y mantienes los pies en la tierra cuando quienes te rodean se dejan llevar. Cuando entregas tu lealtad, es para toda la vida, y las personas que quieres se sienten seguras y queridas en tu calidez serena y constante. Tienes buen olfato para el dinero y rara vez gastas nada sin saber qué obtendrás a cambio. Amigos y compañeros saben que siempre pueden contar contigo, porque terminas lo que empiezas. Trabajas con cuidado y método, y tu prudencia natural te libra de muchos de los errores con que tropiezan las personas más precipitadas.</translation>
    </message>
    <message>
        <source>You adapt to new people and new places with an ease that others find astonishing, and you are rarely thrown for long by a sudden change of plan. Your talents are wonderfully varied, and you can move from one task to another without losing your stride. Your mind works at lightning speed, picking up ideas, jokes and facts far faster than most people can put them into words. You welcome change rather than fearing it, because every fresh beginning brings something new to explore. You seem to know a little about almost everything, from science and history to the latest gossip, and you love to share what you know. You are lively, witty company, and a party or a long journey is never dull when you are there to keep the conversation sparkling.</source>
        <translation>Te adaptas a personas y lugares nuevos con una facilidad que asombra a los demás, y un cambio repentino de planes rara vez te desconcierta por mucho tiempo. Tus talentos son maravillosamente variados y pasas de una tarea a otra sin perder el ritmo. Tu mente funciona a la velocidad del rayo y capta ideas, chistes y datos mucho antes de que la mayoría pueda expresarlos con palabras. Recibes el cambio con los brazos abiertos en lugar de temerlo, porque cada nuevo comienzo trae algo por descubrir. Pareces saber un poco de casi todo, de la ciencia y la historia al último chisme, y te encanta compartir lo que sabes. Eres una compañía alegre e ingeniosa, y una fiesta o un viaje largo nunca resultan aburridos si estás tú para mantener viva la conversación.</translation>
    </message>
    <message>
        <source>You are deeply sensitive to the moods of the people around you, and you often sense that something is wrong long before a word has been spoken. Your voice is soft and gentle, and you rarely need to raise it to be heard, because people instinctively lean closer to listen. You offer sympathy freely, and friends in trouble find that your door, and your heart, are always open to them. Your imagination is rich and vivid, filling your inner world with memories, dreams and stories that can carry you far from everyday cares. You feel everything keenly, and your emotions give warmth and colour to all that you do. Above all, you are a natural carer who loves to nurture and protect, whether it is a child, a friend, a garden or a struggling colleague. Your home is your safe haven, and you make it a place where everyone who enters feels welcome and well looked after.</source>
        <translation>Eres muy sensible al estado de ánimo de quienes te rodean, y a menudo notas que algo va mal mucho antes de que nadie diga una palabra. Tu voz es suave y dulce, y rara vez necesitas alzarla para que te oigan, porque la gente se acerca por instinto para escucharte. Ofreces tu comprensión sin reservas, y los amigos en apuros descubren que tu puerta, y tu corazón, siempre están abiertos para ellos. Tu imaginación es rica y viva, y llena tu mundo interior de recuerdos, sueños e historias que pueden llevarte lejos de las preocupaciones cotidianas. Lo sientes todo con intensidad, y tus emociones dan calidez y color a todo lo que haces. Sobre todo, tienes vocación de cuidar: te encanta proteger y hacer crecer lo que quieres, ya sea un niño, un amigo, un jardín o un compañero en horas bajas. Tu hogar es tu refugio, y haces de él un lugar donde todo el que entra se siente bienvenido y bien atendido.</translation>
    </message>
    <message>
        <source>You are modest about your many gifts and would rather let your work speak for you than boast. You hold yourself to the highest standards, and nothing leaves your hands until it is as close to perfect as you can make it. Your home and your desk are clean and orderly, and you know exactly where everything is. You plan ahead with great care, so you are seldom caught unprepared. Your kindness is quiet but genuine, and you help others without fuss. Practical and sensible, you always find a way to get things done.</source>
        <translation>Llevas con modestia tus muchos talentos y prefieres que tu trabajo hable por ti antes que presumir. Te exiges el máximo, y nada sale de tus manos hasta que está tan cerca de la perfección como puedes lograr. Tu casa y tu mesa están limpias y ordenadas, y sabes exactamente dónde está cada cosa. Planificas con gran cuidado, así que rara vez te toman por sorpresa. Tu bondad es discreta pero sincera, y ayudas a los demás sin aspavientos. Con tu sentido práctico y tu sensatez, siempre encuentras la manera de sacar las cosas adelante.</translation>
    </message>
    <message>
        <source>You are a born diplomat, with a gift for seeing every side of an argument and finding the words that bring opposing parties together. Your charm is effortless and warm, and people feel at ease in your company from the first moment. You are a true romantic at heart, and love, beauty and partnership matter to you more than anything else. Your taste is refined and elegant, showing itself in the way you dress, the way you furnish your home and the grace with which you move through the world. You look on the bright side of life and believe that most problems can be solved with goodwill and enough patience. Your artistic eye is keen, and music, painting and fine design give you a joy you love to share with others.</source>
        <translation>Tienes un don para la diplomacia: sabes ver todos los puntos de vista de un debate y encontrar las palabras que reconcilian a las partes enfrentadas. Tu encanto es natural y cálido, y la gente se siente a gusto contigo desde el primer momento. En el fondo tienes alma romántica, y el amor, la belleza y la vida en pareja te importan más que nada. Tu gusto es refinado y elegante, y se nota en tu forma de vestir, en cómo decoras tu casa y en la gracia con que te mueves por el mundo. Ves el lado bueno de la vida y crees que casi todos los problemas se resuelven con buena voluntad y suficiente paciencia. Tienes buen ojo para el arte, y la música, la pintura y el buen diseño te dan una alegría que te encanta compartir.</translation>
    </message>
    <message>
        <source>You live with an intensity that others can feel the moment you walk into a room, and nothing you do is ever done by halves. Your will is strong and utterly unbending, and once you have set your heart on a goal you will pursue it through every obstacle. You carry a quiet power that needs no noise or fuss to make itself felt. Under your calm exterior lies a fighting spirit that you keep well hidden until the moment when it is truly needed. Your perception is remarkable: you read people like open books and see through pretence in an instant. You are driven by deep inner motivation rather than by praise, and you are resourceful enough to turn even the poorest circumstances to your advantage.</source>
        <translation>Vives con una intensidad que los demás perciben en cuanto entras en una habitación, y nunca haces nada a medias. Tu voluntad es fuerte y totalmente inflexible, y cuando te propones una meta la persigues pese a cualquier obstáculo. Tienes un poder sereno que no necesita ruido ni alboroto para hacerse notar. Bajo tu exterior tranquilo se esconde un espíritu luchador que mantienes oculto hasta el momento en que de verdad hace falta. Tu capacidad de percepción es notable: lees a las personas como libros abiertos y descubres el engaño al instante. Te mueve una profunda motivación interior más que los elogios, y tienes recursos de sobra para sacar partido incluso de las circunstancias más adversas.</translation>
    </message>
    <message>
        <source>You are happy-go-lucky by nature, greeting each new day with a smile and trusting that things will somehow work out for the best. Your spirit is adventurous, and you long to travel, to explore distant lands and to meet people whose lives are quite unlike your own. You have an enterprising streak, always ready to start a new venture or to try an idea that nobody else has yet dared to attempt. Your interests are many and varied, and you can turn your hand to sport, study, business or the arts with equal enthusiasm. You are willing to take risks that would make more careful people tremble, and more often than not your boldness is rewarded. Your optimism is boundless and wonderfully catching, lifting the spirits of everyone around you. Life with you is never boring, because you treat the whole world as a playground full of surprises just waiting to be discovered.</source>
        <translation>Tienes un carácter despreocupado: recibes cada nuevo día con una sonrisa y confías en que, de un modo u otro, todo saldrá bien. Tu espíritu es aventurero y sueñas con viajar, explorar tierras lejanas y conocer a gente cuya vida es muy distinta de la tuya. Tienes vena emprendedora y siempre te animas a empezar un nuevo proyecto o a probar una idea que nadie se ha atrevido aún a intentar. Tus intereses son muchos y variados, y te entregas al deporte, al estudio, a los negocios o a las artes con el mismo entusiasmo. Asumes riesgos que harían temblar a personas más prudentes, y las más de las veces tu audacia tiene recompensa. Tu optimismo no tiene límites y es maravillosamente contagioso: levanta el ánimo de todos a tu alrededor. La vida contigo nunca es aburrida, porque tratas el mundo entero como un patio de recreo lleno de sorpresas que esperan ser descubiertas.</translation>
    </message>
    <message>
        <source>You respect tradition and value the wisdom of those who came before you, and you find comfort in customs that have stood the test of time. Your character is stable and steady, and in a crisis others turn to you because you remain calm when everyone else loses their head. You are one of the hardest workers anyone could hope to meet, and you never shy away from long hours or tough tasks. You are prudent with your time and your money, thinking carefully before you commit to anything. You are your own sternest critic, always looking for ways to improve, and this honest self-examination helps you grow stronger year by year. Your discipline is admirable, and it carries you steadily towards goals that others would have abandoned.</source>
        <translation>Respetas la tradición y valoras la sabiduría de quienes vinieron antes que tú, y encuentras consuelo en las costumbres que han superado la prueba del tiempo. Tu carácter es estable y sereno, y en una crisis los demás recurren a ti porque mantienes la calma cuando todos pierden la cabeza. Trabajas con un tesón difícil de igualar y nunca rehúyes las jornadas largas ni las tareas duras. Administras con prudencia tu tiempo y tu dinero, y lo piensas bien antes de comprometerte con algo. Nadie te juzga con más severidad que tú: siempre buscas cómo mejorar, y esa sincera autocrítica te hace más fuerte año tras año. Tu disciplina es admirable y te lleva con paso firme hacia metas que otros habrían abandonado.</translation>
    </message>
    <message>
        <source>You have a magnetic personality that draws interesting people to you from every walk of life. You are a humanitarian at heart, and you care deeply about the well-being of people everywhere, not just of those close to you. You have a rare ability to see both sides of any question, which makes you a fair judge and a wise counsellor. Your thinking is unconventional and original, and you are never afraid to break with custom if you believe there is a better way. You are frank and honest, saying what you really think, and people value your directness even when the truth is hard to hear. Your generosity extends to the whole of society, and you gladly give your time, your money and your talents to good causes that aim to make the world a fairer place.</source>
        <translation>Tienes una personalidad magnética que atrae hacia ti a personas interesantes de todos los ámbitos. Tu sentido humanitario es profundo y te importa de verdad el bienestar de la gente de todo el mundo, no solo el de tus allegados. Posees la rara capacidad de ver las dos caras de cualquier cuestión, y por eso juzgas con justicia y aconsejas con sabiduría. Tu forma de pensar es original y poco convencional, y nunca temes romper con la costumbre si crees que hay un camino mejor. Hablas con franqueza y sinceridad, dices lo que de verdad piensas, y la gente valora tu claridad aunque la verdad cueste oírla. Tu generosidad abarca a toda la sociedad, y das con gusto tu tiempo, tu dinero y tus talentos a buenas causas que buscan un mundo más justo.</translation>
    </message>
    <message>
        <source>You adjust gracefully to whatever life sends, flowing around obstacles like water rather than fighting them. You are friendly and approachable, and strangers often find themselves telling you their life stories within minutes. Your sensitivity is a gift, allowing you to feel the joys and sorrows of others as if they were your own. You are popular wherever you go, loved for your gentle humour and kind heart. Home means a lot to you, and you are happiest in a cosy nest surrounded by the people you love. Your intuition is remarkable, and your hunches are very often right. You willingly put the needs of others before your own, and you give without expecting anything in return.</source>
        <translation>Te adaptas con elegancia a lo que te traiga la vida y, como el agua, rodeas los obstáculos en lugar de luchar contra ellos. Eres una persona cercana y amable, y a menudo hay desconocidos que a los pocos minutos te cuentan la historia de su vida. Tu sensibilidad es un don que te permite sentir las alegrías y las penas ajenas como si fueran tuyas. Caes bien allá donde vas, y todos te quieren por tu humor amable y tu buen corazón. El hogar significa mucho para ti, y eres más feliz en un nido acogedor, con la gente que quieres a tu alrededor. Tu intuición es notable y tus corazonadas suelen acertar. Antepones con gusto las necesidades de los demás a las tuyas y das sin esperar nada a cambio.</translation>
    </message>
    <message>
        <source>You are a natural leader, and people turn to you without thinking when a decision has to be made or a team needs a captain. Your personality is warm and magnetic, drawing friends, admirers and followers to you wherever you go. You know what you want and are not afraid to say so, and your confident, assertive manner inspires trust in those who work beside you. You love the limelight and feel most alive when all eyes are on you, whether you are telling a story at dinner or standing on a stage. Your generosity is legendary: you give your time, your money and your praise with an open hand and a big heart. You are fiercely loyal to your friends and will defend them against anyone. Your ambitions are large, and you aim for the very top in everything you attempt. You face the future with sunny optimism, convinced that tomorrow will be even better than today. You are also a gifted organiser who can turn chaos into order and make every event a memorable success. You were truly born to shine.</source>
        <translation>Eres líder por naturaleza, y la gente acude a ti sin pensarlo cuando hay que tomar una decisión o un equipo necesita capitán. Tu personalidad es cálida y magnética, y atrae amigos, admiradores y seguidores allá donde vas. Sabes lo que quieres y no temes decirlo, y tu forma de ser segura y firme inspira confianza a quienes trabajan a tu lado. Te encanta ser el centro de atención y te sientes en tu elemento cuando todas las miradas están puestas en ti, ya sea contando una historia en una cena o sobre un escenario. Tu generosidad es legendaria: das tu tiempo, tu dinero y tus elogios con la mano abierta y el corazón grande. Eres de una lealtad a toda prueba con tus amigos y los defiendes frente a quien sea. Tus ambiciones son grandes, y en todo lo que emprendes apuntas a lo más alto. Miras al futuro con un optimismo radiante, con la convicción de que mañana será aún mejor que hoy. Además, tienes un gran talento para organizar: conviertes el caos en orden y haces de cada evento un éxito memorable. Sin duda, naciste para brillar.</translation>
    </message>
    <message>
        <source>Your confidence can tip over into arrogance, and you may forget that other people have good ideas too. Your temper is short and can flare up violently, though the storm usually passes as quickly as it arose. You tend to be self-centred, seeing the world first of all through your own needs and wishes. You have little patience with the small faults and slow pace of others, and you may criticise them more harshly than they deserve. You often act on impulse, leaping before you look, and your recklessness can lead you into danger, debts or bitter quarrels that a moment of thought would have avoided.</source>
        <translation>Tu seguridad puede convertirse en arrogancia y hacerte olvidar que los demás también tienen buenas ideas. Tienes el genio vivo y puedes estallar con violencia, aunque la tormenta suele pasar tan deprisa como llegó. Tiendes al egocentrismo y ves el mundo ante todo a través de tus propias necesidades y deseos. Te impacientan los pequeños fallos y la lentitud de los demás, y puedes criticarlos con más dureza de la que merecen. A menudo actúas por impulso, sin pararte a pensar, y tu imprudencia puede llevarte a peligros, deudas o amargas peleas que un momento de reflexión habría evitado.</translation>
    </message>
    <message>
        <source>You can be very stubborn, and once your mind is made up no argument will move you. You tend to be possessive of both people and things. At times you are lazy, happy to let others do the work while you enjoy your comforts. You may value possessions too highly. You are often introverted, keeping your feelings locked away, and you can be jealous. You are slow to accept change, even when it would help you.</source>
        <translation>Tu terquedad puede ser enorme: una vez que decides algo, no hay argumento que te haga cambiar. Tiendes a la posesividad, tanto con las personas como con las cosas. A veces te vence la pereza y dejas que otros trabajen mientras disfrutas de tus comodidades. Quizá valoras demasiado lo material. A menudo te encierras en tu mundo y guardas bajo llave lo que sientes, y los celos pueden dominarte. Te cuesta aceptar los cambios, incluso cuando te vendrían bien.</translation>
    </message>
    <message>
        <source>You can be inconsistent, saying one thing today and quite another tomorrow, which leaves others unsure where they stand. Your restless spirit makes it hard for you to settle down, and you may drift from job to job. You are prone to nervous tension, and your mind sometimes races so fast that you cannot sleep. In love and friendship you can be fickle, losing interest once the first excitement fades. You are easily distracted, and many of your brightest projects are left unfinished when something new catches your eye.</source>
        <translation>Puedes ser inconstante: dices una cosa hoy y otra muy distinta mañana, y los demás no saben a qué atenerse. Tu espíritu inquieto te impide asentarte, y puedes ir de un trabajo a otro. Tiendes a la tensión nerviosa, y a veces tu mente va tan deprisa que no puedes dormir. En el amor y la amistad puedes ser voluble y perder el interés en cuanto se apaga la primera emoción. Te distraes con facilidad, y muchos de tus proyectos más brillantes quedan sin terminar cuando algo nuevo te llama la atención.</translation>
    </message>
    <message>
        <source>Your moods can change as often as the tides, and the people around you may never know whether to expect sunshine or storms. You find it hard to make up your mind, and you may dither over decisions until the chance has slipped away. You can be shrewd and even selfish, quietly looking after your own interests while appearing to care only for the needs of others. You are easily hurt, taking small remarks to heart and brooding over them for days on end. When you feel insecure or neglected, you may use guilt or tears to manipulate those you love into doing what you want.</source>
        <translation>Tu humor puede cambiar tan a menudo como las mareas, y quienes te rodean nunca saben si esperar sol o tormenta. Te cuesta decidirte, y puedes dudar tanto que la oportunidad se te escapa. Puedes ser una persona calculadora, incluso egoísta, y velar en silencio por tus propios intereses mientras aparentas preocuparte solo por los demás. Te hieren con facilidad: te tomas a pecho los comentarios más pequeños y les das vueltas durante días. Cuando te falta seguridad o atención, puedes usar la culpa o las lágrimas para manipular a quienes quieres y conseguir lo que deseas.</translation>
    </message>
    <message>
        <source>When you are crossed, your temper can explode with a violence that shocks those who know only your sunny side. You can be arrogant, assuming that your way is the only right way and that others should simply follow. Your urge to lead can turn into a need to dominate, and you may take control of situations that are really none of your business. You are sometimes conceited, hungry for praise and deeply hurt when it does not come. Your opinions can harden into dogma, and you may refuse to listen to any point of view but your own. At your worst you are overbearing, filling every room with your presence and leaving little space for anyone else.</source>
        <translation>Cuando te contrarían, tu genio puede estallar con una violencia que asusta a quienes solo conocen tu lado alegre. Puedes ser arrogante y dar por hecho que tu manera es la única correcta y que los demás deben limitarse a seguirte. Tu afán de liderar puede convertirse en necesidad de dominar, y puedes tomar el control de situaciones que en realidad no son asunto tuyo. A veces pecas de vanidad: ansías elogios y te duele mucho que no lleguen. Tus opiniones pueden endurecerse hasta volverse dogmas, y puedes negarte a escuchar cualquier punto de vista que no sea el tuyo. En tus peores momentos lo avasallas todo: llenas cada habitación con tu presencia y apenas dejas espacio a nadie más.</translation>
    </message>
    <message>
        <source>You can be fussy about details that nobody else would notice, and you may worry endlessly about small things that do not really matter. You tend to be overly critical of others and of yourself, pointing out every little flaw. When things are not done exactly your way, you can become irritable and sharp with the people around you.</source>
        <translation>Puedes obsesionarte con detalles que nadie más notaría, y preocuparte sin fin por pequeñeces que en realidad no importan. Tiendes a ser demasiado exigente con los demás y contigo, y no se te escapa ni el más pequeño defecto. Cuando las cosas no se hacen exactamente a tu manera, puedes volverte irritable y tratar con brusquedad a quienes te rodean.</translation>
    </message>
    <message>
        <source>You can be painfully indecisive, weighing each choice so long that the moment to act slips away. You are sometimes gullible, trusting people who do not deserve it. Your love of romance can make you flirtatious, which may cause jealousy in your partner. You can be self-indulgent with food, comfort and luxury, and you tend to depend on others to make you feel whole.</source>
        <translation>Tu indecisión puede ser exasperante: sopesas cada opción tanto tiempo que el momento de actuar se te escapa. A veces pecas de ingenuidad y confías en quien no lo merece. Tu amor por el romance puede llevarte al coqueteo, lo que quizá despierte los celos de tu pareja. Puedes darte demasiados caprichos con la comida, la comodidad y el lujo, y tiendes a necesitar a los demás para sentir plenitud.</translation>
    </message>
    <message>
        <source>You can be blunt to the point of cruelty, saying exactly what you think without a thought for how it will be received. You have a prying nature, and you may dig into the secrets of others while jealously guarding your own. Your temper is unpredictable, and dark moods can descend without warning. You are sometimes over-confident, sure that you can handle anything alone. At your worst you can be arrogant, looking down upon those who seem weaker or less determined than you, and this can cost you friends.</source>
        <translation>Tu franqueza puede rozar la crueldad: dices exactamente lo que piensas sin pararte a considerar cómo se recibirá. Tu curiosidad llega a la indiscreción, y puedes hurgar en los secretos ajenos mientras guardas celosamente los tuyos. Tu genio es impredecible, y los estados de ánimo sombríos pueden caer sobre ti sin previo aviso. A veces pecas de exceso de confianza y crees que puedes con todo sin ayuda. En tus peores momentos puedes ser arrogante y mirar por encima del hombro a quienes parecen más débiles o menos decididos que tú, y eso puede costarte amistades.</translation>
    </message>
    <message>
        <source>You are outspoken and may say things better left unsaid. Your restless nature makes it hard for you to stay in one place for very long. Your temper can be explosive, though it cools down quickly. You sometimes boast about your adventures and achievements, and you can be tactless with the feelings of others. You also tend to exaggerate, so your stories grow with every telling.</source>
        <translation>Hablas sin pelos en la lengua y a veces dices cosas que más valdría callar. Tu naturaleza inquieta hace que te cueste quedarte mucho tiempo en un mismo lugar. Tu genio puede ser explosivo, aunque se calma enseguida. A veces presumes de tus aventuras y logros, y puedes tener poco tacto con los sentimientos ajenos. También tiendes a exagerar, así que tus historias crecen cada vez que las cuentas.</translation>
    </message>
    <message>
        <source>You can be rigid in your views, clinging stubbornly to rules and routines long after they have stopped serving any purpose. Your ambition may grow so strong that you sacrifice friendship, family and health to climb a little higher. You can be domineering, expecting others to follow your orders without question or complaint. Your moods can turn dark and heavy, and you may withdraw into a long, brooding silence. You are sometimes miserly, holding on to every penny, and your pessimism can make you expect the worst even when things are going well.</source>
        <translation>Tus ideas pueden volverse rígidas, y te aferras con terquedad a normas y rutinas mucho después de que hayan dejado de servir para nada. Tu ambición puede crecer tanto que sacrifiques amistad, familia y salud para subir un poco más alto. Puedes ser dominante y esperar que los demás obedezcan tus órdenes sin rechistar. Tu humor puede volverse oscuro y pesado, y quizá te encierres en un largo silencio taciturno. A veces pecas de tacañería y no sueltas ni una moneda, y tu pesimismo puede hacerte esperar lo peor incluso cuando las cosas van bien.</translation>
    </message>
    <message>
        <source>Despite your wide circle of acquaintances, you have few true friends, and you often prefer to go your own way alone. Even the people who love you may find that you keep them at arm&apos;s length and seldom let them in. You can be unreliable, forgetting promises or changing plans at the last minute. Your temper, usually cool, can suddenly turn violent when your principles or your freedom are threatened. Your eccentric habits may puzzle or irritate the people around you. You can be rude without meaning to be, dismissing opinions you find tedious. Above all you are unpredictable, and even those closest to you can never be quite sure what you will do next.</source>
        <translation>Pese a tu amplio círculo de conocidos, tienes pocos amigos de verdad, y a menudo prefieres seguir tu camino en solitario. Incluso quienes te quieren pueden notar que los mantienes a distancia y rara vez les abres tu corazón. Puedes ser poco fiable, olvidar promesas o cambiar de planes en el último momento. Tu carácter, normalmente sereno, puede volverse violento de repente cuando ves amenazados tus principios o tu libertad. Tus costumbres excéntricas pueden desconcertar o irritar a quienes te rodean. Puedes resultar descortés sin querer y desdeñar las opiniones que te aburren. Sobre todo eres impredecible, y ni siquiera tus seres más cercanos saben nunca del todo qué harás a continuación.</translation>
    </message>
    <message>
        <source>You can sink into self-pity when life lets you down. You are often dreamy, lost in your own thoughts while practical matters pile up around you. Money and schedules are not your strong point, and you can be unreliable about deadlines and promises. You are gullible and easily taken in by a sad story or a smooth talker. You also enjoy a good gossip more than you ought, and secrets do not always stay safe with you.</source>
        <translation>Puedes hundirte en la autocompasión cuando la vida te decepciona. A menudo vives en las nubes, en tu propio mundo, mientras los asuntos prácticos se amontonan a tu alrededor. El dinero y los horarios no son tu fuerte, y puedes fallar con los plazos y las promesas. Pecas de ingenuidad y te dejas engañar fácilmente por una historia triste o un buen embaucador. Además, disfrutas de un buen chisme más de la cuenta, y los secretos no siempre están a salvo contigo.</translation>
    </message>
    <message>
        <source> is bright scarlet red, the colour of fire and blood. Red speaks of bold leadership and boundless energy, and it shows that you are happiest when you are out in front and setting the pace. It also warns of impulsiveness, and of a strength that can turn domineering when it is not kept in check.</source>
        <translation> es de un rojo escarlata vivo, el color del fuego y de la sangre. El rojo habla de liderazgo audaz y de energía sin límites, y muestra que eres más feliz cuando vas en cabeza y marcas el ritmo. También advierte de la impulsividad y de una fuerza que puede volverse dominante si no la controlas.</translation>
    </message>
    <message>
        <source> is yellow-green, like young leaves in early spring. This fresh colour speaks of growth and new beginnings, yet it is also calm and steady, mirroring the stability you bring to everything you touch. It tells of someone who lives in harmony with nature and with others.</source>
        <translation> es de un verde amarillento, como las hojas nuevas en primavera. Este color fresco habla de crecimiento y nuevos comienzos, pero también es sereno y constante, reflejo de la estabilidad que das a todo lo que tocas. Evoca a alguien que vive en armonía con la naturaleza y los demás.</translation>
    </message>
    <message>
        <source> is yellow, the bright colour of sunshine and lively conversation. It stands for interaction and easy exchange, for a youthful openness to new ideas and new faces, and for the warm, sociable spirit that makes you feel instantly at home in any crowd.</source>
        <translation> es amarilla, el color brillante del sol y de la conversación animada. Representa el trato y el intercambio fácil, una apertura juvenil a ideas y caras nuevas, y el espíritu cálido y sociable con el que te sientes enseguida como en casa en cualquier reunión.</translation>
    </message>
    <message>
        <source> is light emerald, a soft green that recalls still water and the calm, moonlit sea. It speaks of intuition and of a rich and private inner life, and also of a certain aloofness, for you often withdraw into your shell to think things over on your own. The colour invites quiet contemplation and has a gentle, dreamy effect on all who look at it for long.</source>
        <translation> es de un verde esmeralda claro, un verde suave que evoca el agua quieta y el mar sereno bajo la luna. Habla de intuición, de una vida interior rica e íntima y de cierto distanciamiento, pues a menudo te retiras a tu caparazón para pensar a solas. Este color invita a la contemplación y tiene un efecto dulce y soñador en quien lo mira largo rato.</translation>
    </message>
    <message>
        <source> is bright orange, set beside bands of red and yellow like the flames of a glowing fire or the rays of the summer sun. Orange is the colour of life itself, and together with its neighbours it speaks of power, of radiant health and of the zest with which you throw yourself into everything you do. People born under this sign seem to carry their own warm light wherever they go, and they love to share it.</source>
        <translation> es de un naranja brillante, entre franjas rojas y amarillas como las llamas de un fuego ardiente o los rayos del sol de verano. El naranja es el color de la vida misma, y junto a sus vecinos habla de fuerza, de una salud radiante y del entusiasmo con que te lanzas a todo lo que haces. Quienes nacen bajo este signo parecen llevar su propia luz cálida allá donde van, y les encanta compartirla.</translation>
    </message>
    <message>
        <source> is made of varying shades of grey, from palest silver to the deep slate of a stormy sky. Grey is the colour of careful analysis, of a mind that weighs up every fact before it reaches a considered decision. Its many shades also show your adaptability, for you can blend into any setting and adjust to its needs.</source>
        <translation> combina tonos de gris, del plateado más pálido al gris pizarra de un cielo de tormenta. El gris es el color del análisis cuidadoso, de una mente que sopesa cada dato antes de decidir. Sus muchos matices muestran también tu capacidad de adaptación: encajas en cualquier entorno y te ajustas a él.</translation>
    </message>
    <message>
        <source> has the colour of light lemon, pale and delicate like early morning sunlight. This soft shade speaks of a gentle uncertainty, of a mind that sways between choices as the scales of the sign sway in the breeze. Yet it is also deeply calming, with a healing quality that soothes tired nerves and restores balance. Its beauty is modest rather than showy, just like the quiet grace of people born under this sign.</source>
        <translation> tiene el color del limón claro, pálido y delicado como la luz del alba. Este tono suave habla de dulce indecisión, de una mente que oscila entre opciones como los platillos de la balanza con la brisa. Aun así, resulta muy relajante y tiene un poder curativo que alivia los nervios cansados y devuelve el equilibrio. Su belleza es discreta, no llamativa, como la gracia serena de quienes nacen bajo este signo.</translation>
    </message>
    <message>
        <source> is dark red, with a heart placed at its very centre. The deep colour speaks of power and of strong passions that burn steadily beneath a calm and controlled surface. The heart, hidden within the darkness, reflects your love of secrecy and the depths of feeling that you reveal only to those you trust completely.</source>
        <translation> es de un rojo oscuro, con un corazón justo en el centro. Este color profundo habla de poder y de fuertes pasiones que arden sin cesar bajo una calma contenida. El corazón, oculto en la oscuridad, refleja tu amor por el secreto y la hondura de unos sentimientos que solo muestras a quien te inspira plena confianza.</translation>
    </message>
    <message>
        <source> is dark deep blue, edged with red. The blue recalls the starry night sky and the endless space that the archer longs to explore, while the red gives it warmth, fire and drive. Together these colours speak of harmony between body and mind, of a deep faith in life and in higher ideals, and of a natural authority that others respect. People born under this sign seem to follow a bright star that only they can see.</source>
        <translation> es de un azul oscuro y profundo, ribeteado de rojo. El azul evoca el cielo estrellado y el espacio infinito que el arquero ansía explorar; el rojo le da calidez, fuego y empuje. Juntos, estos colores hablan de armonía entre cuerpo y mente, de una fe honda en la vida y en altos ideales, y de una autoridad natural que los demás respetan. Quienes nacen bajo este signo parecen seguir una estrella brillante que solo ellos ven.</translation>
    </message>
    <message>
        <source> is brown and black, the colours of the earth and of the long winter night. Brown speaks of realism and of a practical nature that keeps your feet firmly on the ground, and it reflects your deep respect for tradition and the lessons of history. Black stands for firm principles and for the self-discipline with which you hold to them. Together these sober colours also speak of restriction, for you sometimes set yourself limits that are stricter than they need to be.</source>
        <translation> es marrón y negra, los colores de la tierra y de la larga noche invernal. El marrón habla de realismo y de un carácter práctico que te mantiene con los pies en la tierra, y refleja tu respeto por la tradición y las lecciones de la historia. El negro representa los principios firmes y la autodisciplina con que los sigues. Juntos, estos colores sobrios hablan también de restricción, pues a veces te impones límites más estrictos de lo necesario.</translation>
    </message>
    <message>
        <source>This is the colour of the sea, a clear blue that stretches to the far horizon. Sea blue brings calm to the restless mind and has a good influence on all who live with it, lifting the spirits and inviting quiet happiness. Yet it also carries a faint hint of oblivion, as if one could dissolve into its depths and forget the world.</source>
        <translation>Este es el color del mar, un azul claro que llega hasta el lejano horizonte. Calma la mente inquieta y hace bien a quienes conviven con él: levanta el ánimo e invita a una dicha serena. Pero también encierra un leve atisbo de olvido, como si uno pudiera disolverse en sus profundidades y dejar atrás el mundo.</translation>
    </message>
    <message>
        <source> is lilac and violet, and its wavy shape recalls the gentle motion of water. These soft colours carry a touch of sadness, like music heard in the distance. They also speak of mystery and of an enduring fascination with the supernatural forces that seem to move beneath the surface of things.</source>
        <translation> es lila y violeta, y su forma ondulada recuerda el vaivén del agua. Estos tonos delicados encierran un toque de melancolía, como una música lejana. También hablan de misterio y de una fascinación duradera por las fuerzas sobrenaturales que parecen moverse bajo la superficie de las cosas.</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>not a regular file of this user</source>
        <translation>no es un archivo normal de este usuario</translation>
    </message>
    <message>
        <source>no private folder in %1/.cache</source>
        <translation>no hay ninguna carpeta privada en %1/.cache</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Application is already running</source>
        <translation>La aplicación ya se está ejecutando</translation>
    </message>
    <message>
        <source>Qel Vexora is already running and could not open %1: %2</source>
        <translation>Qel Vexora ya se está ejecutando y no pudo abrir %1: %2</translation>
    </message>
    <message>
        <source>it did not take the file.</source>
        <translation>no aceptó el archivo.</translation>
    </message>
</context>
<context>
    <name>TellAFriend</name>
    <message>
        <source>Your Name</source>
        <translation>Tu nombre</translation>
    </message>
    <message>
        <source>Your Email Address</source>
        <translation>Tu correo</translation>
    </message>
    <message>
        <source>Your Message</source>
        <translation>Tu mensaje</translation>
    </message>
    <message>
        <source>Friend&apos;s Name</source>
        <translation>Nombre de tu amigo</translation>
    </message>
    <message>
        <source>Friend&apos;s Email Address</source>
        <translation>Correo de tu amigo</translation>
    </message>
    <message>
        <source>Please Enter Proper Email Address</source>
        <translation>Escribe una dirección de correo válida</translation>
    </message>
    <message>
        <source>Please Enter Distinct Email Addresses</source>
        <translation>Escribe dos direcciones de correo distintas</translation>
    </message>
    <message>
        <source>Please Enter Your Name</source>
        <translation>Escribe tu nombre</translation>
    </message>
    <message>
        <source>Please Enter Your Email</source>
        <translation>Escribe tu dirección de correo</translation>
    </message>
    <message>
        <source>Please Enter Your Message</source>
        <translation>Escribe tu mensaje</translation>
    </message>
    <message>
        <source>Please Enter Your Friend&apos;s Name</source>
        <translation>Escribe el nombre de tu amigo</translation>
    </message>
    <message>
        <source>Please Enter Your Friend&apos;s Email</source>
        <translation>Escribe el correo de tu amigo</translation>
    </message>
</context>
<context>
    <name>UpdateReminder</name>
    <message>
        <source>There maybe an update to this software available<byte value="xd"/>Do you want to check for an update?</source>
        <translation>Puede que haya una nueva versión de este programa.<byte value="xd"/>¿Quieres comprobar si hay actualizaciones?</translation>
    </message>
    <message>
        <source>: not a regular file</source>
        <translation>: no es un archivo normal</translation>
    </message>
    <message>
        <source>: cannot be created</source>
        <translation>: no se puede crear</translation>
    </message>
    <message>
        <source>: cannot be taken, so nothing can be stored</source>
        <translation>: no se puede bloquear, así que no se puede guardar nada</translation>
    </message>
</context>
<context>
    <name>WebLinks</name>
    <message>
        <source>The page could not be opened.
%1</source>
        <translation>No se pudo abrir la página.
%1</translation>
    </message>
</context>
<context>
    <name>Wording</name>
    <message>
        <source>Visit our discussion forum and join the conversation!</source>
        <translation>¡Visita nuestro foro de debate y participa!</translation>
    </message>
    <message>
        <source>Have a web site? Get this program co-branded with your site&apos;s name and link, free of charge, and offer it to your visitors as a gift. See Help for the details, or click here for more information.</source>
        <translation>¿Tienes una web? Consigue gratis este programa con el nombre y el enlace de tu sitio y regálaselo a tus visitantes. Consulta la Ayuda o haz clic aquí para saber más.</translation>
    </message>
    <message>
        <source>Start a home business: get a fully branded copy of this program, with your own name on it, for your web site and offer it to your visitors. Click here for more details.</source>
        <translation>Monta un negocio desde casa: consigue este programa con tu propio nombre para tu web y ofréceselo a tus visitantes. Haz clic aquí para más detalles.</translation>
    </message>
    <message>
        <source>Visit our web site: %1</source>
        <translation>Visita nuestra web: %1</translation>
    </message>
    <message>
        <source>Programs like this one live only through the support of the people who use them. The best way to support us is to visit the Orvanti discussion forum regularly and to take part: ask, answer and share what you have found.</source>
        <translation>Los programas como este solo viven del apoyo de quienes los usan. La mejor forma de ayudarnos es visitar a menudo el foro de debate de Orvanti y participar: preguntar, responder y compartir tus hallazgos.</translation>
    </message>
    <message>
        <source>Please visit the Orvanti discussion forum regularly and take part in the talk there: ask a question, answer one or share an idea. Without your visits we cannot keep these programs going and free for everyone.</source>
        <translation>Visita a menudo el foro de debate de Orvanti y participa en sus conversaciones: haz una pregunta, responde a otra o comparte una idea. Sin tus visitas no podemos mantener estos programas vivos y gratis para todos.</translation>
    </message>
    <message>
        <source>The Orvanti forum is a free place to discuss every esoteric topic, from astrology to tarot. Visit it regularly and join in to help us develop this program further.</source>
        <translation>En el foro de Orvanti puedes hablar gratis de todo lo esotérico, de la astrología al tarot. Visítalo a menudo y participa para ayudarnos a mejorar este programa.</translation>
    </message>
    <message>
        <source>We need your help! Visit the Orvanti discussion forum and take part in its talks, so that we can go on making more programs like this one, free of charge, for you and for your friends to enjoy.</source>
        <translation>¡Necesitamos tu ayuda! Visita el foro de debate de Orvanti y participa: así podremos seguir creando programas gratuitos como este para ti y para tus amigos.</translation>
    </message>
    <message>
        <source>If you have enjoyed Qel Vexora, you will love the other programs from Orvanti. We make easy-to-use software on astrology, psychic readings, tarot, numerology and the occult: fun to play with and full of things to learn about yourself and the people around you. Every one of them is made with the same care as this program, and each one is simple enough to use from the first minute. Read your cards, find your lucky numbers or look into your future. Take a look at the whole collection, try the ones that catch your eye, and share your favourites with your friends and family: they will thank you for it.</source>
        <translation>Si te ha gustado Qel Vexora, te encantarán los demás programas de Orvanti. Creamos programas fáciles de usar sobre astrología, videncia, tarot, numerología y ocultismo: divertidos y llenos de cosas que aprender sobre ti y sobre quienes te rodean. Todos están hechos con el mismo cuidado que este, y son tan sencillos que puedes usarlos desde el primer minuto. Consulta las cartas, descubre tus números de la suerte o asómate a tu futuro. Mira toda la colección, prueba los que te llamen la atención y comparte tus favoritos con tus amigos y tu familia: te lo agradecerán.</translation>
    </message>
    <message>
        <source>Qel Vexora relates each sign of the zodiac to colour psychology in the form of a zodiac flag. Each colour of a flag stands for traits of a person&apos;s temperament, and the dominant colours of a sign&apos;s flag describe the inherent qualities of the people born under it: what drives them and how they meet the world. Orvanti holds all rights to this software.</source>
        <translation>Qel Vexora relaciona cada signo del zodiaco con la psicología del color mediante una bandera zodiacal. Cada color refleja rasgos del temperamento, y los colores dominantes de cada bandera describen las cualidades innatas de quienes nacen bajo su signo: qué los mueve y cómo afrontan el mundo. Orvanti se reserva todos los derechos de este programa.</translation>
    </message>
    <message>
        <source>Here is a home business opportunity for you! Make money online, right from your home. Get this program fully branded for your own web site.</source>
        <translation>¡Una oportunidad de negocio para ti! Gana dinero en internet desde casa. Consigue este programa con tu propia marca para tu web.</translation>
    </message>
</context>
<context>
    <name>ZodFile</name>
    <message>
        <source>Not a regular file</source>
        <translation>No es un archivo normal</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>Visit us at %1</source>
        <translation>Visítanos en %1</translation>
    </message>
    <message>
        <source>Click here for more details</source>
        <translation>Haz clic para más detalles</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Qel Vexora relates every sign of the zodiac to colour psychology in the form of a zodiac flag. Each colour stands for traits of your temperament. Enter your name and date of birth below.</source>
        <translation>Qel Vexora relaciona cada signo del zodiaco con la psicología del color mediante una bandera zodiacal. Cada color refleja rasgos de tu temperamento. Escribe abajo tu nombre y fecha de nacimiento.</translation>
    </message>
    <message>
        <source>Personal Details</source>
        <translation>Tus datos</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom.</translation>
    </message>
    <message>
        <source>Birth Day</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Birth month</source>
        <translation>Mes de nacimiento</translation>
    </message>
    <message>
        <source>Birth day</source>
        <translation>Día de nacimiento</translation>
    </message>
    <message>
        <source>Birth year</source>
        <translation>Año de nacimiento</translation>
    </message>
    <message>
        <source>&amp;Find Vexora</source>
        <translation>&amp;Buscar Vexora</translation>
    </message>
    <message>
        <source>&amp;Open Previously Saved Reading</source>
        <translation>Abrir lectura &amp;guardada</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>spoken name of the name box</comment>
        <translation>Nombre</translation>
    </message>
</context>
<context>
    <name>frmNagScreen2</name>
    <message>
        <source>Email Address Cannot Contain Space</source>
        <translation>La dirección de correo no puede contener espacios</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Refer A Friend</source>
        <translation>Compártelo</translation>
    </message>
    <message>
        <source>Refer A Friend &amp;Now</source>
        <translation>&amp;Compartir ahora</translation>
    </message>
    <message>
        <source>Download Orvanti</source>
        <translation>Más de Orvanti</translation>
    </message>
    <message>
        <source>Click Here To Visit Orvanti</source>
        <translation>Ir a la web de Orvanti</translation>
    </message>
</context>
<context>
    <name>frmSave</name>
    <message>
        <source>Reading</source>
        <translation>Lectura</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimir</translation>
    </message>
</context>
<context>
    <name>frmVexoraResult</name>
    <message>
        <source>Sun Sign Details</source>
        <translation>Tu signo solar</translation>
    </message>
    <message>
        <source>Vexora Details</source>
        <translation>Tu Vexora</translation>
    </message>
    <message>
        <source>Reading pages</source>
        <translation>Páginas de la lectura</translation>
    </message>
    <message>
        <source>Positive traits</source>
        <translation>Virtudes</translation>
    </message>
    <message>
        <source>Negative traits</source>
        <translation>Defectos</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Volver</translation>
    </message>
    <message>
        <source>Your sun sign is %1</source>
        <translation>Tu signo solar es %1</translation>
    </message>
    <message>
        <source>Your zodiac flag: %1</source>
        <translation>Tu bandera zodiacal: %1</translation>
    </message>
</context>
</TS>
