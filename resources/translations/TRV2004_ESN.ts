<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="it_IT">
<context>
    <name>AboutBox</name>
    <message>
        <source>BRUMANTIS</source>
        <translation>BRUMANTIS</translation>
    </message>
    <message>
        <source>BRUMANTIS S.r.l. - Elettronica per l&apos;autoveicolo</source>
        <translation>BRUMANTIS S.r.l. - Electrónica para el automóvil</translation>
    </message>
    <message>
        <source>Via dei Motori 4 - 41100 Modena (MO) - Italia</source>
        <translation>Via dei Motori 4 - 41100 Modena (MO) - Italia</translation>
    </message>
    <message>
        <source>Tel. +39 059 000 0000 - Fax +39 059 000 0001</source>
        <translation>Tel. +39 059 000 0000 - Fax +39 059 000 0001</translation>
    </message>
    <message>
        <source>Collegamento al sito Internet di BRUMANTIS</source>
        <translation>Enlace al sitio web de BRUMANTIS</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>FBackDoor</name>
    <message>
        <source>BRUMANTIS</source>
        <translation>BRUMANTIS</translation>
    </message>
</context>
<context>
    <name>PalInitDlg</name>
    <message>
        <source>Aggiornamento Firmware</source>
        <translation>Actualización del firmware</translation>
    </message>
    <message>
        <source>TREVALION STANDARD</source>
        <translation>TREVALION STANDARD</translation>
    </message>
    <message>
        <source>1. Scegliere la famiglia a cui appartiene la centralina</source>
        <translation>1. Elegir la familia a la que pertenece la centralita</translation>
    </message>
    <message>
        <source>2. Selezionare il firmware tra quelli proposti</source>
        <translation>2. Seleccionar el firmware entre los propuestos</translation>
    </message>
    <message>
        <source>3. Premere il tasto</source>
        <translation>3. Pulsar el botón</translation>
    </message>
    <message>
        <source>PROGRAMMAZIONE</source>
        <translation>PROGRAMACIÓN</translation>
    </message>
    <message>
        <source> ATTENZIONE: operazione IRREVERSIBILE</source>
        <translation> ATENCIÓN: operación IRREVERSIBLE</translation>
    </message>
    <message>
        <source>(eccetto Trevalion R)</source>
        <translation>(excepto Trevalion R)</translation>
    </message>
    <message>
        <source> Scelta dati </source>
        <translation> Elección de datos </translation>
    </message>
    <message>
        <source> Famiglia ECU </source>
        <translation> Familia ECU </translation>
    </message>
    <message>
        <source> Firmware </source>
        <translation> Firmware </translation>
    </message>
    <message>
        <source>Nome file</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Dimensioni</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Programmazione non necessaria</source>
        <translation>Programación innecesaria</translation>
    </message>
    <message>
        <source>ATTENZIONE</source>
        <translation>ATENCIÓN</translation>
    </message>
    <message>
        <source>E' stata richiesta la codifica della famiglia:</source>
        <translation>Se ha pedido la codificación de la familia:</translation>
    </message>
    <message>
        <source>&lt;&lt;&lt; rinuncia</source>
        <translation>&lt;&lt;&lt; renunciar</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>conferma DEFINITIVA &gt;&gt;&gt;</source>
        <translation>confirmación DEFINITIVA &gt;&gt;&gt;</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Interrompere</source>
        <translation>Interrumpir</translation>
    </message>
    <message>
        <source>Uscita</source>
        <translation>Salir</translation>
    </message>
</context>
<context>
    <name>ProgressDlg</name>
    <message>
        <source>Progressione comunicazioni</source>
        <translation>Progreso de la comunicación</translation>
    </message>
    <message>
        <source> Stato di avanzamento </source>
        <translation> Estado de avance </translation>
    </message>
    <message>
        <source>Interrompere</source>
        <translation>Interrumpir</translation>
    </message>
</context>
<context>
    <name>QShortcut</name>
    <message>
        <source>Ctrl</source>
        <translation>Ctrl</translation>
    </message>
</context>
<context>
    <name>StringTable</name>
    <message>
        <source>EPROM Originali (*.ori;*.bin;*.mix)|*.ORI;*.BIN;*.MIX|EPROM Modificate (*.mod;*.mix)|*.MOD;*.MIX|EPROM Mix (*.mix)|*.MIX|EPROM (*.ori;*.mod;*.bin;*.mix)|*.ORI;*.MOD;*.BIN;*.MIX|EPROM Alcool (*.alc;*.aco;*.aev)|*.ALC;*.ACO;*.AEV|Tutti i file (*.*)|*.*</source>
        <comment>101</comment>
        <translation>EPROM originales (*.ori;*.bin;*.mix)|*.ORI;*.BIN;*.MIX|EPROM modificadas (*.mod;*.mix)|*.MOD;*.MIX|EPROM mix (*.mix)|*.MIX|EPROM (*.ori;*.mod;*.bin;*.mix)|*.ORI;*.MOD;*.BIN;*.MIX|EPROM alcohol (*.alc;*.aco;*.aev)|*.ALC;*.ACO;*.AEV|Todos los archivos (*.*)|*.*</translation>
    </message>
    <message>
        <source>EPROM Originali (*.ori;*.bin;*.mix)|*.ORI;*.BIN;*.MIX|EPROM Modificate (*.mod;*.mix)|*.MOD;*.MIX|EPROM Mix (*.mix)|*.MIX|EPROM (*.ori;*.mod;*.bin;*.mix)|*.ORI;*.MOD;*.BIN;*.MIX|EPROM Alcool (*.alc;*.aco;*.aev)|*.ALC;*.ACO;*.AEV|Tutti i file (*.*)|*.*</source>
        <comment>102</comment>
        <translation>EPROM originales (*.ori;*.bin;*.mix)|*.ORI;*.BIN;*.MIX|EPROM modificadas (*.mod;*.mix)|*.MOD;*.MIX|EPROM mix (*.mix)|*.MIX|EPROM (*.ori;*.mod;*.bin;*.mix)|*.ORI;*.MOD;*.BIN;*.MIX|EPROM alcohol (*.alc;*.aco;*.aev)|*.ALC;*.ACO;*.AEV|Todos los archivos (*.*)|*.*</translation>
    </message>
    <message>
        <source>Selezione EPROM Originale</source>
        <comment>209</comment>
        <translation>Selección de EPROM original</translation>
    </message>
    <message>
        <source>Selezione EPROM Modificata</source>
        <comment>210</comment>
        <translation>Selección de EPROM modificada</translation>
    </message>
    <message>
        <source>Salvataggio EPROM modificata</source>
        <comment>214</comment>
        <translation>Guardar EPROM modificada</translation>
    </message>
    <message>
        <source>Salvataggio EPROM originale</source>
        <comment>223</comment>
        <translation>Guardar EPROM original</translation>
    </message>
    <message>
        <source>Tipo</source>
        <comment>400</comment>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Nome</source>
        <comment>401</comment>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Dimensione</source>
        <comment>402</comment>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Data e Ora</source>
        <comment>407</comment>
        <translation>Fecha y hora</translation>
    </message>
    <message>
        <source>Operazione completata</source>
        <comment>411</comment>
        <translation>Operación completada</translation>
    </message>
    <message>
        <source>TRV2004 per Windows</source>
        <comment>500</comment>
        <translation>TRV2004 para Windows</translation>
    </message>
    <message>
        <source>versione</source>
        <comment>501</comment>
        <translation>versión</translation>
    </message>
    <message>
        <source>Italiano</source>
        <comment>528</comment>
        <translation>Español</translation>
    </message>
    <message>
        <source>Cartella</source>
        <comment>530</comment>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>Riavviare il programma per rendere effettive le modifiche</source>
        <comment>605</comment>
        <translation>Reinicie el programa para que los cambios surtan efecto</translation>
    </message>
    <message>
        <source>Occorre prima selezionare un file</source>
        <comment>709</comment>
        <translation>Primero es necesario seleccionar un archivo</translation>
    </message>
    <message>
        <source>Il file selezionato ha una lunghezza non valida per l&apos;operazione richiesta.</source>
        <comment>712</comment>
        <translation>El archivo seleccionado tiene una longitud no válida para la operación solicitada.</translation>
    </message>
    <message>
        <source>File già esistente. Confermi sovrascrittura?</source>
        <comment>721</comment>
        <translation>El archivo ya existe. ¿Confirma que desea sobrescribirlo?</translation>
    </message>
    <message>
        <source>File firmware errato o mancante</source>
        <comment>722</comment>
        <translation>Archivo de firmware erróneo o ausente</translation>
    </message>
    <message>
        <source>Confermi la cancellazione COMPLETA di TREVALION?</source>
        <comment>724</comment>
        <translation>¿Confirma el borrado COMPLETO del TREVALION?</translation>
    </message>
    <message>
        <source>Memoria insufficiente per l&apos;operazione richiesta</source>
        <comment>813</comment>
        <translation>Memoria insuficiente para la operación solicitada</translation>
    </message>
    <message>
        <source>Inserire la descrizione (max 16 caratteri).</source>
        <comment>839</comment>
        <translation>Introduzca la descripción (máx. 16 caracteres).</translation>
    </message>
    <message>
        <source>La descrizione contiene caratteri che il dispositivo non può mostrare.</source>
        <comment>840</comment>
        <translation>La descripción contiene caracteres que el dispositivo no puede mostrar.</translation>
    </message>
    <message>
        <source>Il file è stato salvato, ma la sua descrizione non è stata memorizzata:</source>
        <comment>841</comment>
        <translation>El archivo se ha guardado, pero su descripción no se ha memorizado:</translation>
    </message>
    <message>
        <source>TREVALION</source>
        <comment>950</comment>
        <translation>TREVALION</translation>
    </message>
    <message>
        <source>timeout [1]</source>
        <comment>951</comment>
        <translation>tiempo de espera agotado [1]</translation>
    </message>
    <message>
        <source>checksum errato [2]</source>
        <comment>952</comment>
        <translation>checksum erróneo [2]</translation>
    </message>
    <message>
        <source>lunghezza errata [3]</source>
        <comment>953</comment>
        <translation>longitud errónea [3]</translation>
    </message>
    <message>
        <source>parametro non valido [4]</source>
        <comment>954</comment>
        <translation>parámetro no válido [4]</translation>
    </message>
    <message>
        <source>errore durante la cancellazione di Data Flash [5]</source>
        <comment>955</comment>
        <translation>error al borrar la Data Flash [5]</translation>
    </message>
    <message>
        <source>errore durante la scrittura su Data Flash [6]</source>
        <comment>956</comment>
        <translation>error al escribir en la Data Flash [6]</translation>
    </message>
    <message>
        <source>errore durante la lettura di Data Flash [7]</source>
        <comment>957</comment>
        <translation>error al leer la Data Flash [7]</translation>
    </message>
    <message>
        <source>indirizzo errato [8]</source>
        <comment>958</comment>
        <translation>dirección errónea [8]</translation>
    </message>
    <message>
        <source>lunghezza pacchetto non conforme [9]</source>
        <comment>959</comment>
        <translation>longitud de paquete no conforme [9]</translation>
    </message>
    <message>
        <source>checksum Data Flash errato [10]</source>
        <comment>960</comment>
        <translation>checksum de la Data Flash erróneo [10]</translation>
    </message>
    <message>
        <source>errore comunicazione [11]</source>
        <comment>961</comment>
        <translation>error de comunicación [11]</translation>
    </message>
    <message>
        <source>errore comunicazione [12]</source>
        <comment>962</comment>
        <translation>error de comunicación [12]</translation>
    </message>
    <message>
        <source>codice lingua non valido [13]</source>
        <comment>963</comment>
        <translation>código de idioma no válido [13]</translation>
    </message>
    <message>
        <source>seed/key [14]</source>
        <comment>964</comment>
        <translation>seed/key [14]</translation>
    </message>
    <message>
        <source>Errore generico #</source>
        <comment>1000</comment>
        <translation>Error genérico #</translation>
    </message>
    <message>
        <source>Errore di comunicazione (checksum)</source>
        <comment>1001</comment>
        <translation>Error de comunicación (checksum)</translation>
    </message>
    <message>
        <source>Timeout</source>
        <comment>1002</comment>
        <translation>Tiempo de espera agotado</translation>
    </message>
    <message>
        <source>Linea 485 occupata</source>
        <comment>1003</comment>
        <translation>Línea RS-485 ocupada</translation>
    </message>
    <message>
        <source>Errore di trasmissione</source>
        <comment>1004</comment>
        <translation>Error de transmisión</translation>
    </message>
    <message>
        <source>Errore durante l&apos;apertura della porta seriale</source>
        <comment>1005</comment>
        <translation>Error al abrir el puerto serie</translation>
    </message>
    <message>
        <source>Errore in ricezione</source>
        <comment>1006</comment>
        <translation>Error en la recepción</translation>
    </message>
    <message>
        <source>Operazione interrotta dall&apos;utente</source>
        <comment>1007</comment>
        <translation>Operación interrumpida por el usuario</translation>
    </message>
    <message>
        <source>Pacchetto risposta inconsistente</source>
        <comment>1008</comment>
        <translation>Paquete de respuesta incoherente</translation>
    </message>
    <message>
        <source>Dispositivo non allineato</source>
        <comment>1009</comment>
        <translation>Dispositivo no sincronizado</translation>
    </message>
    <message>
        <source>Presente</source>
        <comment>1100</comment>
        <translation>Presente</translation>
    </message>
    <message>
        <source>Assente</source>
        <comment>1101</comment>
        <translation>Ausente</translation>
    </message>
    <message>
        <source>Dispositivo non collegato</source>
        <comment>1104</comment>
        <translation>Dispositivo no conectado</translation>
    </message>
    <message>
        <source>Lettura in corso ...</source>
        <comment>1106</comment>
        <translation>Lectura en curso ...</translation>
    </message>
    <message>
        <source>Programmazione in corso ...</source>
        <comment>1107</comment>
        <translation>Programación en curso ...</translation>
    </message>
    <message>
        <source>Verifica in corso ...</source>
        <comment>1108</comment>
        <translation>Verificación en curso ...</translation>
    </message>
    <message>
        <source>Ricerca del dispositivo su</source>
        <comment>1109</comment>
        <translation>Buscando el dispositivo en</translation>
    </message>
    <message>
        <source>Porta occupata da un altro programma:</source>
        <comment>1110</comment>
        <translation>Puerto en uso por otro programa:</translation>
    </message>
    <message>
        <source>Lettura dei dati del dispositivo in corso ...</source>
        <comment>1111</comment>
        <translation>Leyendo los datos del dispositivo ...</translation>
    </message>
    <message>
        <source>Ispezione in corso ...</source>
        <comment>1112</comment>
        <translation>Inspección en curso ...</translation>
    </message>
    <message>
        <source>Cancellazione dell&apos;immagine in corso ...</source>
        <comment>1113</comment>
        <translation>Borrando la imagen ...</translation>
    </message>
    <message>
        <source>Cambio della lingua del dispositivo in corso ...</source>
        <comment>1114</comment>
        <translation>Cambiando el idioma del dispositivo ...</translation>
    </message>
    <message>
        <source>La cancellazione in corso potrebbe essere stata completata: ripetere l&apos;ispezione.</source>
        <comment>1115</comment>
        <translation>El borrado en curso puede haberse completado: repita la inspección.</translation>
    </message>
    <message>
        <source>Confermi le modifiche apportate ai dati?</source>
        <comment>1210</comment>
        <translation>¿Confirma los cambios realizados en los datos?</translation>
    </message>
    <message>
        <source>I dati contenuti in memoria verranno cancellati: vuoi continuare?</source>
        <comment>1214</comment>
        <translation>Los datos contenidos en la memoria se borrarán: ¿desea continuar?</translation>
    </message>
    <message>
        <source>Confermi la cancellazione del file?</source>
        <comment>1242</comment>
        <translation>¿Confirma la eliminación del archivo?</translation>
    </message>
    <message>
        <source>Confermi la trasmissione del file modificato?</source>
        <comment>1243</comment>
        <translation>¿Confirma la transmisión del archivo modificado?</translation>
    </message>
    <message>
        <source>ATTENZIONE: i dati contenuti in memoria verranno sostituiti. Confermi?</source>
        <comment>1244</comment>
        <translation>ATENCIÓN: los datos contenidos en la memoria serán sustituidos. ¿Confirma?</translation>
    </message>
    <message>
        <source>ATTENZIONE: la trasmissione del file originale e&apos; IRREVERSIBILE. Confermi?</source>
        <comment>1245</comment>
        <translation>ATENCIÓN: la transmisión del archivo original es IRREVERSIBLE. ¿Confirma?</translation>
    </message>
    <message>
        <source>Cancellazione Flash EPROM in corso ...</source>
        <comment>1505</comment>
        <translation>Borrando la Flash EPROM ...</translation>
    </message>
    <message>
        <source>Cancellazione terminata correttamente</source>
        <comment>1507</comment>
        <translation>Borrado finalizado correctamente</translation>
    </message>
    <message>
        <source>Programmazione Flash EPROM in corso ...</source>
        <comment>1509</comment>
        <translation>Programando la Flash EPROM ...</translation>
    </message>
    <message>
        <source>Programmazione effettuata correttamente</source>
        <comment>1511</comment>
        <translation>Programación realizada correctamente</translation>
    </message>
    <message>
        <source>Cancellazione TREVALION in corso ...</source>
        <comment>1513</comment>
        <translation>Borrando el TREVALION ...</translation>
    </message>
    <message>
        <source>E&apos; necessario trasmettere il file Originale da PC a TREVALION</source>
        <comment>1600</comment>
        <translation>Es necesario transmitir el archivo Original del PC al TREVALION</translation>
    </message>
    <message>
        <source>E&apos; necessario trasmettere il file Originale dalla centralina al TREVALION</source>
        <comment>1601</comment>
        <translation>Es necesario transmitir el archivo Original de la centralita al TREVALION</translation>
    </message>
    <message>
        <source>Driver mappe</source>
        <comment>1700</comment>
        <translation>Driver de mapas</translation>
    </message>
    <message>
        <source>Driver mappe (utente)</source>
        <comment>1701</comment>
        <translation>Driver de mapas (usuario)</translation>
    </message>
    <message>
        <source>EPROM Originale</source>
        <comment>1702</comment>
        <translation>EPROM original</translation>
    </message>
    <message>
        <source>EPROM Modificata</source>
        <comment>1703</comment>
        <translation>EPROM modificada</translation>
    </message>
    <message>
        <source>EPROM Mix</source>
        <comment>1704</comment>
        <translation>EPROM mix</translation>
    </message>
    <message>
        <source>EPROM da download</source>
        <comment>1705</comment>
        <translation>EPROM descargada</translation>
    </message>
    <message>
        <source>Memo indirizzi</source>
        <comment>1706</comment>
        <translation>Notas de direcciones</translation>
    </message>
    <message>
        <source>Incrementi mappa</source>
        <comment>1707</comment>
        <translation>Incrementos de mapa</translation>
    </message>
    <message>
        <source>Dati mappa</source>
        <comment>1708</comment>
        <translation>Datos de mapa</translation>
    </message>
    <message>
        <source>Incrementi (Esa)</source>
        <comment>1709</comment>
        <translation>Incrementos (Hex)</translation>
    </message>
    <message>
        <source>Dati (Esa)</source>
        <comment>1710</comment>
        <translation>Datos (Hex)</translation>
    </message>
    <message>
        <source>Incrementi (Grafica)</source>
        <comment>1711</comment>
        <translation>Incrementos (Gráfico)</translation>
    </message>
    <message>
        <source>Dati (Grafica)</source>
        <comment>1712</comment>
        <translation>Datos (Gráfico)</translation>
    </message>
    <message>
        <source>EPROM 27C512</source>
        <comment>1713</comment>
        <translation>EPROM 27C512</translation>
    </message>
    <message>
        <source>EPROM 8-bit L</source>
        <comment>1714</comment>
        <translation>EPROM 8 bits L</translation>
    </message>
    <message>
        <source>EPROM 8-bit H</source>
        <comment>1715</comment>
        <translation>EPROM 8 bits H</translation>
    </message>
    <message>
        <source>EPROM 16-bit</source>
        <comment>1716</comment>
        <translation>EPROM 16 bits</translation>
    </message>
    <message>
        <source>EPROM codificata Siemens</source>
        <comment>1717</comment>
        <translation>EPROM codificada Siemens</translation>
    </message>
    <message>
        <source>EPROM decodificata</source>
        <comment>1718</comment>
        <translation>EPROM decodificada</translation>
    </message>
    <message>
        <source>EPROM con checksum corretta</source>
        <comment>1719</comment>
        <translation>EPROM con checksum corregido</translation>
    </message>
    <message>
        <source>EPROM EDC16</source>
        <comment>1720</comment>
        <translation>EPROM EDC16</translation>
    </message>
    <message>
        <source>EPROM con taglia/incolla</source>
        <comment>1721</comment>
        <translation>EPROM con cortar/pegar</translation>
    </message>
    <message>
        <source>File di differenze</source>
        <comment>1722</comment>
        <translation>Archivo de diferencias</translation>
    </message>
    <message>
        <source>EPROM duplicata</source>
        <comment>1723</comment>
        <translation>EPROM duplicada</translation>
    </message>
    <message>
        <source>Firmware TREVALION</source>
        <comment>1724</comment>
        <translation>Firmware TREVALION</translation>
    </message>
    <message>
        <source>EPROM codificata BCB</source>
        <comment>1725</comment>
        <translation>EPROM codificada BCB</translation>
    </message>
    <message>
        <source>EPROM Alcool</source>
        <comment>1726</comment>
        <translation>EPROM alcohol</translation>
    </message>
    <message>
        <source>Impossibile leggere il file</source>
        <comment>1800</comment>
        <translation>No se puede leer el archivo</translation>
    </message>
    <message>
        <source>Impossibile creare il file</source>
        <comment>1801</comment>
        <translation>No se puede crear el archivo</translation>
    </message>
    <message>
        <source>File</source>
        <comment>1802</comment>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>TRV2004 per Linux</source>
        <comment>502</comment>
        <translation>TRV2004 para Linux</translation>
    </message>
    <message>
        <source>File o cartella inesistente</source>
        <comment>1820</comment>
        <translation>No existe el archivo o la carpeta</translation>
    </message>
    <message>
        <source>Accesso negato</source>
        <comment>1821</comment>
        <translation>Acceso denegado</translation>
    </message>
    <message>
        <source>Disco pieno</source>
        <comment>1822</comment>
        <translation>Disco lleno</translation>
    </message>
    <message>
        <source>Il disco è di sola lettura</source>
        <comment>1823</comment>
        <translation>El disco es de solo lectura</translation>
    </message>
    <message>
        <source>Esiste già un file o una cartella con questo nome</source>
        <comment>1824</comment>
        <translation>Ya existe un archivo o una carpeta con este nombre</translation>
    </message>
    <message>
        <source>File o dispositivo in uso</source>
        <comment>1825</comment>
        <translation>Archivo o dispositivo en uso</translation>
    </message>
    <message>
        <source>Non è un file normale</source>
        <comment>1826</comment>
        <translation>No es un archivo normal</translation>
    </message>
    <message>
        <source>È una cartella</source>
        <comment>1827</comment>
        <translation>Es una carpeta</translation>
    </message>
    <message>
        <source>Non è una cartella</source>
        <comment>1828</comment>
        <translation>No es una carpeta</translation>
    </message>
    <message>
        <source>La cartella non è vuota</source>
        <comment>1829</comment>
        <translation>La carpeta no está vacía</translation>
    </message>
    <message>
        <source>Nome troppo lungo</source>
        <comment>1830</comment>
        <translation>Nombre demasiado largo</translation>
    </message>
    <message>
        <source>Errore di lettura o scrittura sul disco</source>
        <comment>1831</comment>
        <translation>Error de lectura o escritura en el disco</translation>
    </message>
    <message>
        <source>L'immagine letta dal TREVALION non è stata salvata e andrà persa. Continuare senza salvarla?</source>
        <comment>1850</comment>
        <translation>La imagen leída del TREVALION no se ha guardado y se perderá. ¿Continuar sin guardarla?</translation>
    </message>
    <message>
        <source>Le operazioni proseguono: le voci del registro restano in memoria e saranno scritte appena possibile.</source>
        <comment>1900</comment>
        <translation>Las operaciones continúan: las entradas del registro quedan en memoria y se escribirán en cuanto sea posible.</translation>
    </message>
    <message>
        <source>Il registro delle operazioni era danneggiato: è stato messo da parte e ne è stato iniziato uno nuovo.</source>
        <comment>1901</comment>
        <translation>El registro de operaciones estaba dañado: se ha apartado y se ha iniciado uno nuevo.</translation>
    </message>
    <message>
        <source>Righe illeggibili nel registro delle operazioni</source>
        <comment>1902</comment>
        <translation>Líneas ilegibles en el registro de operaciones</translation>
    </message>
    <message>
        <source>Collegamento</source>
        <comment>1910</comment>
        <translation>Conexión</translation>
    </message>
    <message>
        <source>Ispezione</source>
        <comment>1911</comment>
        <translation>Inspección</translation>
    </message>
    <message>
        <source>Lettura</source>
        <comment>1912</comment>
        <translation>Lectura</translation>
    </message>
    <message>
        <source>Scrittura</source>
        <comment>1913</comment>
        <translation>Escritura</translation>
    </message>
    <message>
        <source>Cancellazione</source>
        <comment>1914</comment>
        <translation>Borrado</translation>
    </message>
    <message>
        <source>Cancellazione totale</source>
        <comment>1915</comment>
        <translation>Borrado total</translation>
    </message>
    <message>
        <source>Lingua</source>
        <comment>1916</comment>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Codifica</source>
        <comment>1917</comment>
        <translation>Codificación</translation>
    </message>
    <message>
        <source>Aggiornamento firmware</source>
        <comment>1918</comment>
        <translation>Actualización del firmware</translation>
    </message>
    <message>
        <source>Data e ora</source>
        <comment>1920</comment>
        <translation>Fecha y hora</translation>
    </message>
    <message>
        <source>Durata (ms)</source>
        <comment>1921</comment>
        <translation>Duración (ms)</translation>
    </message>
    <message>
        <source>Operazione</source>
        <comment>1922</comment>
        <translation>Operación</translation>
    </message>
    <message>
        <source>Esito</source>
        <comment>1923</comment>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Messaggio</source>
        <comment>1924</comment>
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>Interrotta</source>
        <comment>1925</comment>
        <translation>Interrumpida</translation>
    </message>
    <message>
        <source>Operatore</source>
        <comment>1926</comment>
        <translation>Operador</translation>
    </message>
    <message>
        <source>Computer</source>
        <comment>1927</comment>
        <translation>Ordenador</translation>
    </message>
    <message>
        <source>Programma</source>
        <comment>1928</comment>
        <translation>Programa</translation>
    </message>
    <message>
        <source>Porta</source>
        <comment>1929</comment>
        <translation>Puerto</translation>
    </message>
    <message>
        <source>Hardware</source>
        <comment>1930</comment>
        <translation>Hardware</translation>
    </message>
    <message>
        <source>Firmware</source>
        <comment>1931</comment>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>Famiglia</source>
        <comment>1932</comment>
        <translation>Familia</translation>
    </message>
    <message>
        <source>Dispositivo</source>
        <comment>1933</comment>
        <translation>Dispositivo</translation>
    </message>
    <message>
        <source>Slot</source>
        <comment>1934</comment>
        <translation>Ranura</translation>
    </message>
    <message>
        <source>File</source>
        <comment>1935</comment>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Dimensione</source>
        <comment>1936</comment>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>SHA-256 del file</source>
        <comment>1937</comment>
        <translation>SHA-256 del archivo</translation>
    </message>
    <message>
        <source>SHA-256 dei dati</source>
        <comment>1938</comment>
        <translation>SHA-256 de los datos</translation>
    </message>
    <message>
        <source>Descrizione</source>
        <comment>1939</comment>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Targa</source>
        <comment>1940</comment>
        <translation>Matrícula</translation>
    </message>
    <message>
        <source>Telaio (VIN)</source>
        <comment>1941</comment>
        <translation>Bastidor (VIN)</translation>
    </message>
    <message>
        <source>Km</source>
        <comment>1942</comment>
        <translation>km</translation>
    </message>
    <message>
        <source>Riferimento cliente</source>
        <comment>1943</comment>
        <translation>Referencia del cliente</translation>
    </message>
    <message>
        <source>sì</source>
        <comment>1950</comment>
        <translation>sí</translation>
    </message>
    <message>
        <source>Immagini identiche</source>
        <comment>1960</comment>
        <translation>Imágenes idénticas</translation>
    </message>
    <message>
        <source>Stessa base, regioni modificate:</source>
        <comment>1961</comment>
        <translation>Misma base, regiones modificadas:</translation>
    </message>
    <message>
        <source>Dispositivo scollegato:</source>
        <comment>2900</comment>
        <translation>Dispositivo desconectado:</translation>
    </message>
    <message>
        <source>In attesa del dispositivo: collegamento automatico attivo</source>
        <comment>2901</comment>
        <translation>Esperando el dispositivo: conexión automática activa</translation>
    </message>
    <message>
        <source>Collegato automaticamente:</source>
        <comment>2902</comment>
        <translation>Conectado automáticamente:</translation>
    </message>
    <message>
        <source>Base diversa: le immagini non vengono dallo stesso originale</source>
        <comment>1962</comment>
        <translation>Base diferente: las imágenes no proceden del mismo original</translation>
    </message>
</context>
<context>
    <name>TFBackDoor</name>
    <message>
        <source>TRV2004: progetto e programmazione di Lorenzo Ferraresi, con la squadra BRUMANTIS</source>
        <translation>TRV2004: diseño y programación de Lorenzo Ferraresi, con el equipo BRUMANTIS</translation>
    </message>
</context>
<context>
    <name>TJournalWindow</name>
    <message>
        <source>Registro delle operazioni</source>
        <translation>Registro de operaciones</translation>
    </message>
    <message>
        <source>Cerca file, descrizione, famiglia, dispositivo, targa</source>
        <translation>Buscar archivo, descripción, familia, dispositivo, matrícula</translation>
    </message>
    <message>
        <source>Dal</source>
        <translation>Desde</translation>
    </message>
    <message>
        <source>Al</source>
        <translation>Hasta</translation>
    </message>
    <message>
        <source>Apri cartella del file</source>
        <translation>Abrir la carpeta del archivo</translation>
    </message>
    <message>
        <source>Esporta CSV</source>
        <translation>Exportar CSV</translation>
    </message>
    <message>
        <source>Chiudi</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Tutte le operazioni</source>
        <translation>Todas las operaciones</translation>
    </message>
    <message>
        <source>Tutti gli esiti</source>
        <translation>Todos los resultados</translation>
    </message>
    <message>
        <source>Riuscite</source>
        <translation>Correctas</translation>
    </message>
    <message>
        <source>Non riuscite</source>
        <translation>Fallidas</translation>
    </message>
    <message>
        <source>%1 di %2 voci</source>
        <translation>%1 de %2 entradas</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Collegamento</source>
        <translation>Conexión</translation>
    </message>
    <message>
        <source>Collegamento|Rileva la presenza del dispositivo TREVALION</source>
        <translation>Conexión|Detecta la presencia del dispositivo TREVALION</translation>
    </message>
    <message>
        <source>Aggiornamento firmware</source>
        <translation>Actualización del firmware</translation>
    </message>
    <message>
        <source>Aggiornamento firmware|Esegue la procedura IRREVERSIBILE di aggiornamento del firmware</source>
        <translation>Actualización del firmware|Ejecuta el procedimiento IRREVERSIBLE de actualización del firmware</translation>
    </message>
    <message>
        <source>Ispezione</source>
        <translation>Inspección</translation>
    </message>
    <message>
        <source>Ispezione|Richiede al TREVALION il contenuto della memoria</source>
        <translation>Inspección|Solicita al TREVALION el contenido de la memoria</translation>
    </message>
    <message>
        <source>Lettura</source>
        <translation>Lectura</translation>
    </message>
    <message>
        <source>Lettura|Esegue il download della memoria del TREVALION</source>
        <translation>Lectura|Descarga la memoria del TREVALION</translation>
    </message>
    <message>
        <source>Scrittura</source>
        <translation>Escritura</translation>
    </message>
    <message>
        <source>Scrittura|Scrive nella memoria del TREVALION il file selezionato e la nuova descrizione inserita</source>
        <translation>Escritura|Escribe en la memoria del TREVALION el archivo seleccionado y la nueva descripción</translation>
    </message>
    <message>
        <source>Cancellazione</source>
        <translation>Borrado</translation>
    </message>
    <message>
        <source>Cancellazione|Elimina dalla memoria del TREVALION il file modificato prescelto</source>
        <translation>Borrado|Elimina de la memoria del TREVALION el archivo modificado elegido</translation>
    </message>
    <message>
        <source>Selezione lingua</source>
        <translation>Selección de idioma</translation>
    </message>
    <message>
        <source>Selezione lingua|Apre la finestra di selezione della lingua</source>
        <translation>Selección de idioma|Abre la ventana de selección de idioma</translation>
    </message>
    <message>
        <source> Parametri collegamento </source>
        <translation> Parámetros de conexión </translation>
    </message>
    <message>
        <source> Porta seriale </source>
        <translation> Puerto serie </translation>
    </message>
    <message>
        <source>Collegato a</source>
        <translation>Conectado a</translation>
    </message>
    <message>
        <source>Velocità di trasmissione</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>Stato del collegamento</source>
        <translation>Estado de la conexión</translation>
    </message>
    <message>
        <source> Versione </source>
        <translation> Versión </translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Hardware</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>Famiglia ECU</source>
        <translation>Familia de ECU</translation>
    </message>
    <message>
        <source>Descrizione</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Lingua</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Cambia</source>
        <translation>Cambiar</translation>
    </message>
    <message>
        <source>Aggiornamento Firmware</source>
        <translation>Actualización del Firmware</translation>
    </message>
    <message>
        <source>Cancellazione Trevalion</source>
        <translation>Borrar Trevalion</translation>
    </message>
    <message>
        <source> Lettura TREVALION &gt;&gt; PC </source>
        <translation> Lectura TREVALION &gt;&gt; PC </translation>
    </message>
    <message>
        <source>Originale</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Modificato #1</source>
        <translation>Modificado #1</translation>
    </message>
    <message>
        <source>Modificato #2</source>
        <translation>Modificado #2</translation>
    </message>
    <message>
        <source>Modificato #3</source>
        <translation>Modificado #3</translation>
    </message>
    <message>
        <source> Scrittura PC &gt;&gt; TREVALION</source>
        <translation> Escritura PC &gt;&gt; TREVALION</translation>
    </message>
    <message>
        <source>Nome file</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Sfoglia</source>
        <translation>Examinar</translation>
    </message>
    <message>
        <source>Dim.</source>
        <translation>Tam.</translation>
    </message>
    <message>
        <source>Nuova descrizione (file modificati)</source>
        <translation>Nueva descripción (modificados)</translation>
    </message>
    <message>
        <source> Cancellazione modificati TREVALION </source>
        <translation> Borrado de modificados TREVALION </translation>
    </message>
    <message>
        <source>Mod #1</source>
        <translation>Mod #1</translation>
    </message>
    <message>
        <source>Mod #2</source>
        <translation>Mod #2</translation>
    </message>
    <message>
        <source>Mod #3</source>
        <translation>Mod #3</translation>
    </message>
    <message>
        <source>Cancella</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Internet</source>
        <translation>Internet</translation>
    </message>
    <message>
        <source>Internet|Collegamento al sito di BRUMANTIS</source>
        <translation>Internet|Enlace al sitio de BRUMANTIS</translation>
    </message>
    <message>
        <source>Comunicazione</source>
        <translation>Comunicación</translation>
    </message>
    <message>
        <source>Programmazione</source>
        <translation>Programación</translation>
    </message>
    <message>
        <source>Uscita</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Collegamento automatico</source>
        <translation>Conexión automática</translation>
    </message>
    <message>
        <source>Registro delle operazioni</source>
        <translation>Registro de operaciones</translation>
    </message>
</context>
<context>
    <name>TOpenFileDlg</name>
    <message>
        <source>Selezione file</source>
        <translation>Selección de archivo</translation>
    </message>
    <message>
        <source>Cerca in:</source>
        <translation>Buscar en:</translation>
    </message>
    <message>
        <source>Cartella precedente</source>
        <translation>Subir un nivel</translation>
    </message>
    <message>
        <source>Nuova cartella</source>
        <translation>Nueva carpeta</translation>
    </message>
    <message>
        <source>Elenco</source>
        <translation>Lista</translation>
    </message>
    <message>
        <source>Dettagli</source>
        <translation>Detalles</translation>
    </message>
    <message>
        <source>Descrizione estesa</source>
        <translation>Descripción ampliada</translation>
    </message>
    <message>
        <source>Nome file:</source>
        <translation>Nombre de archivo:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>File di tipo:</source>
        <translation>Archivos de tipo:</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Descrizione:</source>
        <translation>Descripción:</translation>
    </message>
    <message>
        <source>Salva descrizione estesa</source>
        <translation>Guardar descripción ampliada</translation>
    </message>
    <message numerus="yes">
        <source>%n file</source>
        <comment>the status bar's count of the folders and files listed</comment>
        <translation>
            <numerusform>%n archivo</numerusform>
            <numerusform>%n archivos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TSelLangDlg</name>
    <message>
        <source>Selezione lingua</source>
        <translation>Selección de idioma</translation>
    </message>
    <message>
        <source>1. Selezionare la lingua desiderata</source>
        <translation>1. Seleccione el idioma deseado</translation>
    </message>
    <message>
        <source>2. Premere OK</source>
        <translation>2. Pulse Aceptar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>Cancelar</translation>
    </message>
</context>
</TS>
