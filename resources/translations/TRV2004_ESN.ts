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
        <source>E&apos; stata richiesta la codifica della famiglia:</source>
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
        <source>L&apos;immagine letta dal TREVALION non è stata salvata e andrà persa. Continuare senza salvarla?</source>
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
    <message>
        <source>Uso:</source>
        <comment>2000</comment>
        <translation>Uso:</translation>
    </message>
    <message>
        <source>Comanda un dispositivo Trevalion da un terminale o da uno script, con le impostazioni e le regole di
TRV2004. trvctl COMMAND --help mostra un solo comando.</source>
        <comment>2001</comment>
        <translation>Controla un dispositivo Trevalion desde un terminal o un script, con los ajustes y las reglas de
TRV2004. trvctl COMMAND --help muestra un solo comando.</translation>
    </message>
    <message>
        <source>Comandi:</source>
        <comment>2002</comment>
        <translation>Comandos:</translation>
    </message>
    <message>
        <source>Mostra la porta su cui risponde il dispositivo, le versioni di hardware e firmware, la famiglia ECU
per cui è codificato, la descrizione e le lingue offerte (quelle della classe dell&apos;installazione),
con * sulla lingua attuale.</source>
        <comment>2003</comment>
        <translation>Muestra el puerto en el que responde el dispositivo, las versiones de hardware y firmware, la familia
de ECU para la que está codificado, su descripción y los idiomas que ofrece (los de la clase de la
instalación), con * en el actual.</translation>
    </message>
    <message>
        <source>Mostra quali dei quattro slot (ori, mod1, mod2, mod3) contengono un&apos;immagine, con le descrizioni di
quelli modificati.</source>
        <comment>2004</comment>
        <translation>Muestra cuáles de los cuatro slots (ori, mod1, mod2, mod3) contienen una imagen, con las
descripciones de los modificados.</translation>
    </message>
    <message>
        <source>Legge lo slot SLOT (ori, mod1, mod2 o mod3) nel file FILE. L&apos;immagine va in un file temporaneo accanto
a FILE che prende il suo nome solo quando è completa: un errore o Ctrl+C non lasciano alcun file, e un
FILE esistente è sostituito solo da un&apos;immagine intera. Con FILE - l&apos;immagine va sullo standard
output, mai su un terminale.</source>
        <comment>2005</comment>
        <translation>Lee el slot SLOT (ori, mod1, mod2 o mod3) en FILE. La imagen va a un archivo temporal junto a FILE
que toma su nombre solo cuando está completa: un error o Ctrl+C no deja ningún archivo, y un FILE
existente solo se reemplaza por una imagen entera. Con FILE - la imagen va a la salida estándar,
nunca a un terminal.</translation>
    </message>
    <message>
        <source>Cancella l&apos;immagine modificata dello slot SLOT (mod1, mod2 o mod3). Chiede conferma se manca --yes.</source>
        <comment>2007</comment>
        <translation>Borra la imagen modificada del slot SLOT (mod1, mod2 o mod3). Pide confirmación salvo con --yes.</translation>
    </message>
    <message>
        <source>Cancella l&apos;intero dispositivo, immagine originale compresa, dopo lo scambio seed/key con il codice di
accesso dell&apos;installazione. Solo per il dispositivo standard. Chiede conferma se manca --yes.</source>
        <comment>2008</comment>
        <translation>Borra el dispositivo entero, imagen original incluida, tras el intercambio seed/key con el código de
acceso de la instalación. Solo para el dispositivo estándar. Pide confirmación salvo con --yes.</translation>
    </message>
    <message>
        <source>Senza operando elenca le lingue del dispositivo (quelle della classe dell&apos;installazione) per indice,
con * sulla lingua attuale. Con un indice o un nome di quella lista ne fa la lingua del dispositivo.
Chiede conferma se manca --yes.</source>
        <comment>2009</comment>
        <translation>Sin operando lista los idiomas del dispositivo (los de la clase de la instalación) por índice, con *
en el actual. Con un índice o un nombre de esa lista, lo hace idioma del dispositivo. Pide
confirmación salvo con --yes.</translation>
    </message>
    <message>
        <source>Programma il firmware FILE (nome F + famiglia in tre cifre + ... + .FMW, un numero intero di blocchi
da 1024 byte) nel dispositivo. Un dispositivo codificato accetta solo un firmware più recente della
sua famiglia; uno non codificato viene codificato per la famiglia che FILE indica. Chiede conferma se
manca --yes. Ctrl+C non ferma la trasmissione: un dispositivo interrotto a metà non avrebbe un
firmware funzionante.</source>
        <comment>2010</comment>
        <translation>Programa el firmware FILE (nombre F + familia en tres cifras + ... + .FMW, un número entero de bloques
de 1024 bytes) en el dispositivo. Un dispositivo codificado solo acepta un firmware más reciente de
su familia; uno sin codificar se codifica para la familia que indica FILE. Pide confirmación salvo
con --yes. Ctrl+C no detiene la transferencia: un dispositivo cortado a medias no tendría un firmware
que funcione.</translation>
    </message>
    <message>
        <source>Legge ogni slot che contiene un&apos;immagine nella nuova cartella DIR: ori.ori, mod1.mod, mod2.mod,
mod3.mod, poi SHA256SUMS (che sha256sum -c controlla così com&apos;è) e manifest.txt con la data (UTC),
la porta, l&apos;identità del dispositivo e una riga per slot: slot, file, dimensione, SHA-256 e
descrizione. I file vengono scritti in una cartella nascosta accanto a DIR, che prende il nome DIR solo
a backup completo; dopo un errore viene rimossa. Non sovrascrive mai un backup precedente: una DIR che
esiste e non è una cartella vuota viene rifiutata prima di leggere il dispositivo.</source>
        <comment>2011</comment>
        <translation>Lee cada slot que contiene una imagen en la nueva carpeta DIR: ori.ori, mod1.mod, mod2.mod, mod3.mod,
después SHA256SUMS (que sha256sum -c comprueba tal cual) y manifest.txt con la fecha (UTC), el
puerto, la identidad del dispositivo y una línea por slot: slot, archivo, tamaño, SHA-256 y
descripción. Los archivos se escriben en una carpeta oculta junto a DIR, que toma el nombre DIR solo
cuando la copia está completa; tras un error se elimina. Nunca sobrescribe una copia anterior: una
DIR que existe y no es una carpeta vacía se rechaza antes de leer el dispositivo.</translation>
    </message>
    <message>
        <source>Legge lo slot SLOT (ori, mod1, mod2 o mod3) e lo confronta byte per byte con FILE; indica il primo
offset diverso (o dove finisce il più corto) e termina allora con stato 1.</source>
        <comment>2012</comment>
        <translation>Lee el slot SLOT (ori, mod1, mod2 o mod3) y lo compara byte a byte con FILE; indica el primer offset
distinto (o donde termina el más corto) y entonces termina con estado 1.</translation>
    </message>
    <message>
        <source>Elenca la mappa delle porte (COMn e il percorso del suo dispositivo) con ciò che il sistema dice di
ogni porta senza aprirla: assente, permesso negato, non è una porta seriale o presente; e se è
collegato un adattatore FTDI per il canale USB. Sotto una porta: il suo nome stabile in
/dev/serial/by-id (da usare nella mappa delle porte, resta lo stesso in qualunque presa) e, per un
adattatore USB, i suoi id di vendor e prodotto, produttore, nome del prodotto e numero di serie. Con
--probe apre ogni porta un istante per sapere se è utilizzabile o occupata da un altro processo
(aprire una porta seriale alza DTR e RTS, il che può resettare una scheda collegata). Non richiede un
dispositivo.</source>
        <comment>2013</comment>
        <translation>Lista el mapa de puertos (COMn y la ruta de su dispositivo) con lo que el sistema dice de cada puerto
sin abrirlo: ausente, sin permiso, no es un puerto serie o presente; y si hay un adaptador FTDI
conectado para el canal USB. Bajo un puerto: su nombre estable en /dev/serial/by-id (úselo en el mapa
de puertos, no cambia sea cual sea la toma) y, para un adaptador USB, sus ids de fabricante y
producto, el fabricante, el nombre del producto y el número de serie. Con --probe cada puerto se abre
un instante para saber si se puede usar o si otro proceso lo ocupa (abrir un puerto serie levanta DTR
y RTS, lo que puede reiniciar una placa conectada). No necesita dispositivo.</translation>
    </message>
    <message>
        <source>Controlla una cartella di backup senza dispositivo: ogni file elencato in SHA256SUMS deve esserci con
il suo SHA-256. Indica ogni file come sha256sum -c e termina con stato 1 se uno manca o differisce.</source>
        <comment>2014</comment>
        <translation>Comprueba una carpeta de copia sin dispositivo: cada archivo que lista SHA256SUMS debe estar con su
SHA-256. Indica cada archivo como sha256sum -c y termina con estado 1 si falta uno o es distinto.</translation>
    </message>
    <message>
        <source>Slot: ori (Originale), mod1, mod2, mod3 (Modificato #1..#3).
I messaggi del dispositivo e del collegamento iniziano con il loro codice di risultato.

Stato di uscita:
  0  successo
  1  un errore del dispositivo o del collegamento
  2  uso errato
  3  un file che non si può leggere o scrivere (o che il dispositivo non accetta)
  4  rifiutato a una conferma

Opzioni:
</source>
        <comment>2015</comment>
        <translation>Slots: ori (Originale), mod1, mod2, mod3 (Modificato #1..#3).
Los mensajes del dispositivo y de la conexión empiezan con su código de resultado.

Estado de salida:
  0  éxito
  1  un error del dispositivo o de la conexión
  2  uso incorrecto
  3  un archivo que no se puede leer o escribir (o que el dispositivo no acepta)
  4  rechazado en una confirmación

Opciones:
</translation>
    </message>
    <message>
        <source>Gestisce le immagini ECU di un dispositivo Trevalion dalla sua finestra; trvctl fa lo stesso lavoro da
un terminale o da uno script.
  -h, --help  mostra questo testo ed esce
  --version   mostra la versione ed esce
Le altre opzioni sono quelle di Qt (per esempio -platform).
</source>
        <comment>2016</comment>
        <translation>Gestiona las imágenes de ECU de un dispositivo Trevalion desde su ventana; trvctl hace el mismo
trabajo desde un terminal o un script.
  -h, --help  muestra este texto y sale
  --version   muestra la versión y sale
Las demás opciones son las de Qt (por ejemplo -platform).
</translation>
    </message>
    <message>
        <source>  --port PORT   COMn (una porta della mappa delle porte), il percorso di un dispositivo come
                /dev/ttyUSB0, o usb; senza, il dispositivo è cercato su ogni porta della mappa, poi su USB
</source>
        <comment>2017</comment>
        <translation>  --port PORT   COMn (un puerto del mapa de puertos), la ruta de un dispositivo como /dev/ttyUSB0,
                o usb; sin ella el dispositivo se busca en cada puerto del mapa, después en USB
</translation>
    </message>
    <message>
        <source>  --port PORT   COMn (una porta della mappa delle porte), il nome di un dispositivo come \\.\COM7, o usb;
                senza, il dispositivo è cercato su ogni porta della mappa, poi su USB
</source>
        <comment>2018</comment>
        <translation>  --port PORT   COMn (un puerto del mapa de puertos), el nombre de un dispositivo como \\.\COM7, o usb;
                sin ella el dispositivo se busca en cada puerto del mapa, después en USB
</translation>
    </message>
    <message>
        <source>  --trace FILE  aggiunge a FILE una traccia del collegamento per l&apos;assistenza: la porta aperta, ogni
                frame inviato (&gt;) e ricevuto (&lt;) in esadecimale con l&apos;ora, e ogni codice di risultato
                (=); il codice di accesso e la chiave sono mascherati (**)
  --yes         risponde sì a ogni conferma
  --json        stampa un oggetto JSON sullo standard output, anche per un errore
  -h, --help    mostra questo testo; trvctl COMMAND --help mostra quello di un comando
  --version     mostra la versione

</source>
        <comment>2019</comment>
        <translation>  --trace FILE  añade a FILE una traza de la conexión para el soporte: el puerto abierto, cada trama
                enviada (&gt;) y recibida (&lt;) en hexadecimal con la hora, y cada código de resultado
                (=); el código de acceso y la clave se enmascaran (**)
  --yes         responde sí a cada confirmación
  --json        imprime un objeto JSON en la salida estándar, también para un error
  -h, --help    muestra este texto; trvctl COMMAND --help muestra el de un comando
  --version     muestra la versión

</translation>
    </message>
    <message>
        <source>all&apos;opzione %1 manca il valore</source>
        <comment>2020</comment>
        <translation>la opción %1 necesita un valor</translation>
    </message>
    <message>
        <source>l&apos;opzione %1 non accetta un valore</source>
        <comment>2021</comment>
        <translation>la opción %1 no admite valor</translation>
    </message>
    <message>
        <source>opzione sconosciuta %1</source>
        <comment>2022</comment>
        <translation>opción desconocida %1</translation>
    </message>
    <message>
        <source>comando sconosciuto %1</source>
        <comment>2023</comment>
        <translation>comando desconocido %1</translation>
    </message>
    <message>
        <source>nessun comando indicato</source>
        <comment>2024</comment>
        <translation>no se indicó ningún comando</translation>
    </message>
    <message>
        <source>%1 vale solo per il comando %2</source>
        <comment>2025</comment>
        <translation>%1 solo vale para el comando %2</translation>
    </message>
    <message>
        <source>manca un operando per %1; uso: trvctl %2</source>
        <comment>2026</comment>
        <translation>falta un operando para %1; uso: trvctl %2</translation>
    </message>
    <message>
        <source>troppi operandi per %1; uso: trvctl %2</source>
        <comment>2027</comment>
        <translation>demasiados operandos para %1; uso: trvctl %2</translation>
    </message>
    <message>
        <source>Provare &apos;trvctl --help&apos;.</source>
        <comment>2028</comment>
        <translation>Pruebe &apos;trvctl --help&apos;.</translation>
    </message>
    <message>
        <source>slot sconosciuto %1; gli slot sono ori, mod1, mod2, mod3</source>
        <comment>2029</comment>
        <translation>slot desconocido %1; los slots son ori, mod1, mod2, mod3</translation>
    </message>
    <message>
        <source>si può cancellare solo un&apos;immagine modificata: mod1, mod2 o mod3</source>
        <comment>2030</comment>
        <translation>solo se puede borrar una imagen modificada: mod1, mod2 o mod3</translation>
    </message>
    <message>
        <source>--port %1: le porte vanno da COM1 a COM255</source>
        <comment>2031</comment>
        <translation>--port %1: los puertos van de COM1 a COM255</translation>
    </message>
    <message>
        <source>--port %1: indicare COMn, il percorso di un dispositivo o usb</source>
        <comment>2032</comment>
        <translation>--port %1: indique COMn, la ruta de un dispositivo o usb</translation>
    </message>
    <message>
        <source>COM%1 non è nella mappa delle porte</source>
        <comment>2033</comment>
        <translation>COM%1 no está en el mapa de puertos</translation>
    </message>
    <message>
        <source>la linea non si può impostare</source>
        <comment>2034</comment>
        <translation>la línea no se puede configurar</translation>
    </message>
    <message>
        <source>Impossibile scrivere su %1</source>
        <comment>2035</comment>
        <translation>No se puede escribir en %1</translation>
    </message>
    <message>
        <source>il dispositivo contiene già un&apos;immagine originale</source>
        <comment>2036</comment>
        <translation>el dispositivo ya contiene una imagen original</translation>
    </message>
    <message>
        <source>verifica: lo slot contiene %1 byte, meno della parte scritta</source>
        <comment>2037</comment>
        <translation>verificación: el slot contiene %1 bytes, menos que la parte escrita</translation>
    </message>
    <message>
        <source>verifica: lo slot differisce da %1 all&apos;offset %2</source>
        <comment>2038</comment>
        <translation>verificación: el slot difiere de %1 en el offset %2</translation>
    </message>
    <message>
        <source>verificato</source>
        <comment>2039</comment>
        <translation>verificado</translation>
    </message>
    <message>
        <source>verifica: lo slot %1 differisce da %2 all&apos;offset %3</source>
        <comment>2040</comment>
        <translation>verificación: el slot %1 difiere de %2 en el offset %3</translation>
    </message>
    <message>
        <source> (lo slot contiene %1 byte, il file %2)</source>
        <comment>2041</comment>
        <translation> (el slot contiene %1 bytes, el archivo %2)</translation>
    </message>
    <message>
        <source>verificato: lo slot %1 e %2 sono identici (%3 byte)</source>
        <comment>2042</comment>
        <translation>verificado: el slot %1 y %2 son idénticos (%3 bytes)</translation>
    </message>
    <message>
        <source>firmware %1: si può cancellare solo il dispositivo standard</source>
        <comment>2043</comment>
        <translation>firmware %1: solo se puede borrar el dispositivo estándar</translation>
    </message>
    <message>
        <source>il dispositivo non offre la lingua %1; trvctl language le elenca</source>
        <comment>2044</comment>
        <translation>el dispositivo no ofrece el idioma %1; trvctl language los lista</translation>
    </message>
    <message>
        <source>%1: %2 byte</source>
        <comment>2045</comment>
        <translation>%1: %2 bytes</translation>
    </message>
    <message>
        <source>rifiutato: nulla è stato modificato</source>
        <comment>2046</comment>
        <translation>rechazado: no se cambió nada</translation>
    </message>
    <message>
        <source>s/N</source>
        <comment>2047</comment>
        <translation>s/N</translation>
    </message>
    <message>
        <source>s,si,sì</source>
        <comment>2048</comment>
        <translation>s,si,sí</translation>
    </message>
    <message>
        <source>assente</source>
        <comment>2049</comment>
        <translation>ausente</translation>
    </message>
    <message>
        <source>permesso negato</source>
        <comment>2050</comment>
        <translation>sin permiso</translation>
    </message>
    <message>
        <source>occupata da un altro processo</source>
        <comment>2051</comment>
        <translation>ocupado por otro proceso</translation>
    </message>
    <message>
        <source>utilizzabile</source>
        <comment>2052</comment>
        <translation>utilizable</translation>
    </message>
    <message>
        <source>non utilizzabile</source>
        <comment>2053</comment>
        <translation>no utilizable</translation>
    </message>
    <message>
        <source>non è una porta seriale</source>
        <comment>2054</comment>
        <translation>no es un puerto serie</translation>
    </message>
    <message>
        <source>presente</source>
        <comment>2055</comment>
        <translation>presente</translation>
    </message>
    <message>
        <source>entrare nel gruppo %1 (sudo usermod -aG %1 $USER), poi accedere di nuovo</source>
        <comment>2056</comment>
        <translation>únase al grupo %1 (sudo usermod -aG %1 $USER) y vuelva a iniciar sesión</translation>
    </message>
    <message>
        <source>adattatore FTDI collegato</source>
        <comment>2057</comment>
        <translation>adaptador FTDI conectado</translation>
    </message>
    <message>
        <source>nessun adattatore FTDI collegato</source>
        <comment>2058</comment>
        <translation>ningún adaptador FTDI conectado</translation>
    </message>
    <message>
        <source>numero di serie %1</source>
        <comment>2059</comment>
        <translation>número de serie %1</translation>
    </message>
    <message>
        <source>%1 esiste e non è una cartella vuota: un backup precedente non viene mai sovrascritto</source>
        <comment>2060</comment>
        <translation>%1 existe y no es una carpeta vacía: una copia anterior nunca se sobrescribe</translation>
    </message>
    <message>
        <source>Impossibile creare la cartella %1: %2</source>
        <comment>2061</comment>
        <translation>No se puede crear la carpeta %1: %2</translation>
    </message>
    <message>
        <source>il backup incompleto è stato rimosso: %1 non è stato creato</source>
        <comment>2062</comment>
        <translation>se eliminó la copia incompleta: %1 no se creó</translation>
    </message>
    <message>
        <source>Impossibile rinominare %1 in %2: %3</source>
        <comment>2063</comment>
        <translation>No se puede renombrar %1 a %2: %3</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>2064</comment>
        <translation>OK</translation>
    </message>
    <message>
        <source>DIVERSO</source>
        <comment>2065</comment>
        <translation>DISTINTO</translation>
    </message>
    <message>
        <source>ILLEGGIBILE</source>
        <comment>2066</comment>
        <translation>ILEGIBLE</translation>
    </message>
    <message>
        <source>%1 di %2 file non corrispondono</source>
        <comment>2067</comment>
        <translation>%1 de %2 archivos no coinciden</translation>
    </message>
    <message>
        <source>%1 non è un elenco di SHA-256 valido</source>
        <comment>2068</comment>
        <translation>%1 no es una lista válida de SHA-256</translation>
    </message>
    <message>
        <source>Impossibile scrivere sullo standard output: %1</source>
        <comment>2069</comment>
        <translation>No se puede escribir en la salida estándar: %1</translation>
    </message>
    <message>
        <source>lo standard output è un terminale: un&apos;immagine non viene mai scritta su un terminale</source>
        <comment>2070</comment>
        <translation>la salida estándar es un terminal: una imagen nunca se escribe en un terminal</translation>
    </message>
    <message>
        <source>Impossibile leggere lo standard input: %1</source>
        <comment>2071</comment>
        <translation>No se puede leer la entrada estándar: %1</translation>
    </message>
    <message>
        <source>--json non si può usare con l&apos;immagine sullo standard output</source>
        <comment>2072</comment>
        <translation>--json no se puede usar con la imagen en la salida estándar</translation>
    </message>
    <message>
        <source>errore imprevisto</source>
        <comment>2073</comment>
        <translation>fallo inesperado</translation>
    </message>
    <message>
        <source>driver FTDI non installato (ftd2xx.dll): nessun adattatore raggiungibile</source>
        <comment>2074</comment>
        <translation>controlador FTDI no instalado (ftd2xx.dll): no se puede alcanzar ningún adaptador</translation>
    </message>
    <message>
        <source>un file normale</source>
        <comment>2075</comment>
        <translation>un archivo normal</translation>
    </message>
    <message>
        <source>una cartella</source>
        <comment>2076</comment>
        <translation>una carpeta</translation>
    </message>
    <message>
        <source>una FIFO</source>
        <comment>2077</comment>
        <translation>un FIFO</translation>
    </message>
    <message>
        <source>un socket</source>
        <comment>2078</comment>
        <translation>un socket</translation>
    </message>
    <message>
        <source>un dispositivo a blocchi</source>
        <comment>2079</comment>
        <translation>un dispositivo de bloques</translation>
    </message>
    <message>
        <source>un dispositivo che non è un terminale</source>
        <comment>2080</comment>
        <translation>un dispositivo que no es un terminal</translation>
    </message>
    <message>
        <source>Ambiente:
  XDG_CONFIG_HOME  la cartella delle impostazioni di TRV2004 (predefinita ~/.config): la mappa delle
                   porte, il codice di accesso e la classe di lingua
  LC_ALL, LC_MESSAGES, LANG  la lingua dei messaggi finché non se ne sceglie una nella finestra di
                             TRV2004; C e POSIX danno l&apos;inglese
</source>
        <comment>2081</comment>
        <translation>Entorno:
  XDG_CONFIG_HOME  la carpeta de los ajustes de TRV2004 (por defecto ~/.config): el mapa de
                   puertos, el código de acceso y la clase de idioma
  LC_ALL, LC_MESSAGES, LANG  el idioma de los mensajes hasta que se elija uno en la ventana de
                             TRV2004; C y POSIX dan inglés
</translation>
    </message>
    <message>
        <source>Impostazioni:
  la chiave di registro HKEY_LOCAL_MACHINE\SOFTWARE\BRUMANTIS\TRV2004 (o la stessa chiave sotto
  HKEY_CURRENT_USER): la mappa delle porte, il codice di accesso e la classe di lingua. La lingua dei
  messaggi è quella scelta nella finestra di TRV2004, altrimenti quella di Windows.
</source>
        <comment>2082</comment>
        <translation>Ajustes:
  la clave de registro HKEY_LOCAL_MACHINE\SOFTWARE\BRUMANTIS\TRV2004 (o la misma clave bajo
  HKEY_CURRENT_USER): el mapa de puertos, el código de acceso y la clase de idioma. El idioma de los
  mensajes es el elegido en la ventana de TRV2004, si no el de Windows.
</translation>
    </message>
    <message>
        <source>Attende che un dispositivo risponda su una porta della mappa delle porte o sull&apos;adattatore USB, e ne
stampa la porta (COMn o USB). Il dispositivo è cercato subito, ogni volta che compare una porta della
mappa o un adattatore FTDI, e inoltre ogni 5 s; le porte occupate da un altro programma non vengono
toccate. Termina con stato 1 se nessuno risponde entro S secondi (predefinito: nessun limite) o a Ctrl+C.
Per gli script: trvctl wait --timeout 60 &amp;&amp; trvctl backup DIR
  --timeout S  rinuncia dopo S secondi (un numero decimale)</source>
        <comment>2083</comment>
        <translation>Espera hasta que un dispositivo responda en un puerto del mapa de puertos o en el adaptador USB, e
imprime ese puerto (COMn o USB). El dispositivo se busca enseguida, cada vez que aparece un puerto del
mapa o un adaptador FTDI, y además cada 5 s; los puertos ocupados por otro programa no se tocan.
Termina con estado 1 si ninguno responde en S segundos (por defecto: sin límite) o con Ctrl+C. Para
scripts: trvctl wait --timeout 60 &amp;&amp; trvctl backup DIR
  --timeout S  se rinde tras S segundos (un número decimal)</translation>
    </message>
    <message>
        <source>Confronta due file immagine: identici, la stessa base con le regioni modificate, o una base diversa
(non ricavati dallo stesso originale, o troncati). Elenca le regioni (offset e lunghezza). Un file più
lungo la cui coda è tutta 0xFF è considerato riempito. Termina con stato 0 qualunque sia il verdetto.</source>
        <comment>2085</comment>
        <translation>Compara dos archivos de imagen: idénticos, la misma base con las regiones modificadas, o una base distinta
(no hechos del mismo original, o truncados). Lista las regiones (offset y longitud). Un archivo más largo
cuyo final es todo 0xFF se toma como rellenado. Termina con estado 0 sea cual sea el veredicto.</translation>
    </message>
    <message>
        <source>Il file da scrivere non viene dallo stesso originale di questo TREVALION: potrebbe essere di un&apos;altra auto.</source>
        <comment>1970</comment>
        <translation>El archivo que se va a escribir no procede del mismo original que este TREVALION: podría ser de otro coche.</translation>
    </message>
    <message>
        <source>L&apos;originale di questo TREVALION, come è stato letto o scritto l&apos;ultima volta:</source>
        <comment>1971</comment>
        <translation>El original de este TREVALION, tal como se leyó o escribió por última vez:</translation>
    </message>
    <message>
        <source>Scrivere comunque? Lo slot viene cancellato prima della scrittura.</source>
        <comment>1972</comment>
        <translation>¿Escribir de todos modos? El slot se borra antes de la escritura.</translation>
    </message>
    <message>
        <source>Scrive FILE nello slot SLOT con le regole della trasmissione della finestra: il dispositivo indica la
parte del file che vuole, i blocchi di 0xFF sono saltati, i blocchi uniformi viaggiano come un solo
comando di riempimento e il dispositivo controlla la somma della parte alla chiusura dello slot. Gli
slot modificati (mod1..mod3) richiedono --description (da 1 a 16 caratteri) e un originale già sul
dispositivo; l&apos;originale (ori) si può scrivere solo se il dispositivo non ne ha e la sua ECU lo
consente. Con FILE - l&apos;immagine viene letta dallo standard input (la conferma richiede allora --yes).
Chiede conferma se manca --yes. Prima di scrivere uno slot modificato confronta FILE con l&apos;originale
del dispositivo che il registro delle operazioni conosce: se non ne viene (un file di un&apos;altra auto)
chiede di nuovo conferma, e con --yes rinuncia senza --force.
  --description TEXT  la descrizione di uno slot modificato
  --verify            rilegge lo slot e lo confronta con FILE, indicando il primo offset diverso
                      (la somma a 16 bit del dispositivo non vede errori che si compensano)
  --force             scrive anche un file che non viene dall&apos;originale del dispositivo</source>
        <comment>2006</comment>
        <translation>Escribe FILE en el slot SLOT, con las reglas del envío de la ventana: el dispositivo indica la parte
del archivo que quiere, los bloques de 0xFF se saltan, los bloques uniformes viajan como un solo
comando de relleno y el dispositivo comprueba la suma de la parte al cerrar el slot. Los slots
modificados (mod1..mod3) necesitan --description (de 1 a 16 caracteres) y un original ya en el
dispositivo; el original (ori) solo se puede escribir cuando el dispositivo no tiene ninguno y su ECU
lo permite. Con FILE - la imagen se lee de la entrada estándar (la confirmación necesita entonces
--yes). Pide confirmación salvo con --yes.
Antes de escribir un slot modificado compara FILE con el original del dispositivo que conoce el
registro de operaciones: si no procede de él (un archivo de otro coche) vuelve a pedir confirmación, y
con --yes desiste sin --force.
  --description TEXT  la descripción que se guarda con un slot modificado
  --verify            vuelve a leer el slot y lo compara con FILE, indicando el primer offset
                      distinto (la suma de 16 bits del dispositivo no ve errores que se anulan)
  --force             escribe también un archivo que no procede del original del dispositivo</translation>
    </message>
    <message>
        <source>scrittura non eseguita, nulla è stato modificato: con --force il file viene scritto comunque</source>
        <comment>2086</comment>
        <translation>no escrito, no se ha modificado nada: con --force el archivo se escribe de todos modos</translation>
    </message>
    <message>
        <source>Eliminare dal registro delle operazioni le voci precedenti a questo momento?</source>
        <comment>1973</comment>
        <translation>¿Eliminar del registro de operaciones las entradas anteriores a este momento?</translation>
    </message>
    <message>
        <source>Voci da eliminare:</source>
        <comment>1974</comment>
        <translation>Entradas que se eliminarán:</translation>
    </message>
    <message>
        <source>Voci eliminate dal registro delle operazioni:</source>
        <comment>1975</comment>
        <translation>Entradas eliminadas del registro de operaciones:</translation>
    </message>
    <message>
        <source>Elenca il registro delle operazioni, dalla più vecchia: ogni operazione su un dispositivo fatta da
TRV2004 e da trvctl su questo computer per questo utente, con l&apos;ora (locale), l&apos;esito, lo slot e il file.
Con --json le voci come il registro le conserva; con --csv una tabella per un foglio di calcolo.
  --since DATA    le voci da DATA (AAAA-MM-GG, ora locale) in poi
  --until DATA    le voci fino a DATA compresa
  --search TESTO  le voci il cui file, descrizione, famiglia, dispositivo o veicolo contiene TESTO
  --sha256 HASH   le voci il cui file o i cui dati hanno questo SHA-256 (o uno che inizia così)
  --csv           valori separati da virgole; &apos;;&apos; e un byte-order mark dove il separatore decimale è
                  la virgola
  --delete-before DATA  elimina le voci precedenti a DATA (chiede conferma se manca --yes)
  --keep-months N       da ora conserva solo le voci degli ultimi N mesi (0: per sempre); le più
                        vecchie sono eliminate subito e alla prima operazione di ogni sessione</source>
        <comment>2084</comment>
        <translation>Lista el registro del taller, del más antiguo al más reciente: cada operación en un dispositivo hecha por
TRV2004 y trvctl en este ordenador para este usuario, con la hora (local), el resultado, el slot y el
archivo. Con --json las entradas como el registro las guarda; con --csv una tabla para una hoja de cálculo.
  --since FECHA   las entradas desde FECHA (AAAA-MM-DD, local)
  --until FECHA   las entradas hasta FECHA incluida
  --search TEXTO  las entradas cuyo archivo, descripción, familia, dispositivo o vehículo contiene TEXTO
  --sha256 HASH   las entradas cuyo archivo o datos tienen este SHA-256 (o uno que empieza así)
  --csv           valores separados por comas; &apos;;&apos; y una marca de orden de bytes donde el separador
                  decimal es la coma
  --delete-before FECHA  elimina las entradas anteriores a FECHA (pide confirmación sin --yes)
  --keep-months N        desde ahora conserva solo las entradas de los últimos N meses (0: siempre);
                         las más antiguas se eliminan ya y en la primera operación de cada sesión</translation>
    </message>
    <message>
        <source>--keep-months: un numero di mesi da 0 (per sempre) a 1200</source>
        <comment>2087</comment>
        <translation>--keep-months: un número de meses de 0 (siempre) a 1200</translation>
    </message>
    <message>
        <source>Il registro delle operazioni conserva le voci per sempre.</source>
        <comment>2088</comment>
        <translation>El registro de operaciones conserva las entradas para siempre.</translation>
    </message>
    <message>
        <source>Il registro delle operazioni conserva le voci degli ultimi %1 mesi.</source>
        <comment>2089</comment>
        <translation>El registro de operaciones conserva las entradas de los últimos %1 meses.</translation>
    </message>
    <message>
        <source>le date si scrivono AAAA-MM-GG:</source>
        <comment>2090</comment>
        <translation>las fechas se escriben AAAA-MM-DD:</translation>
    </message>
    <message>
        <source>--delete-before e --keep-months non si usano insieme</source>
        <comment>2091</comment>
        <translation>--delete-before y --keep-months no se usan juntos</translation>
    </message>
    <message>
        <source>Più grande di</source>
        <comment>1832</comment>
        <translation>Mayor que</translation>
    </message>
    <message>
        <source>Il file è vuoto</source>
        <comment>1833</comment>
        <translation>El archivo está vacío</translation>
    </message>
    <message>
        <source>È più grande di %1 byte, più di quanto un dispositivo accetti</source>
        <comment>1834</comment>
        <translation>Es mayor que %1 bytes, más de lo que admite un dispositivo</translation>
    </message>
    <message>
        <source>Il file è cambiato durante la lettura</source>
        <comment>1835</comment>
        <translation>El archivo cambió mientras se leía</translation>
    </message>
    <message>
        <source>Impostazioni illeggibili</source>
        <comment>1860</comment>
        <translation>Configuración ilegible</translation>
    </message>
    <message>
        <source>riga</source>
        <comment>1861</comment>
        <translation>línea</translation>
    </message>
    <message>
        <source>non è un file di registro REGEDIT4</source>
        <comment>1862</comment>
        <translation>no es un archivo de registro REGEDIT4</translation>
    </message>
    <message>
        <source>riga di chiave malformata</source>
        <comment>1863</comment>
        <translation>línea de clave mal formada</translation>
    </message>
    <message>
        <source>chiave fuori da</source>
        <comment>1864</comment>
        <translation>clave fuera de</translation>
    </message>
    <message>
        <source>valore fuori da una chiave</source>
        <comment>1865</comment>
        <translation>valor fuera de una clave</translation>
    </message>
    <message>
        <source>riga di valore malformata</source>
        <comment>1866</comment>
        <translation>línea de valor mal formada</translation>
    </message>
    <message>
        <source>dati malformati del valore</source>
        <comment>1867</comment>
        <translation>datos mal formados del valor</translation>
    </message>
    <message>
        <source>Tipo di dato non valido per</source>
        <comment>1868</comment>
        <translation>Tipo de dato no válido para</translation>
    </message>
    <message>
        <source>Valore non valido per</source>
        <comment>1869</comment>
        <translation>Valor no válido para</translation>
    </message>
    <message>
        <source>--timeout %1: indicare un numero di secondi</source>
        <comment>2096</comment>
        <translation>--timeout %1: indique un número de segundos</translation>
    </message>
    <message>
        <source>Originale</source>
        <comment>1944</comment>
        <translation>Original</translation>
    </message>
    <message>
        <source>Modificato #1</source>
        <comment>1945</comment>
        <translation>Modificado #1</translation>
    </message>
    <message>
        <source>Modificato #2</source>
        <comment>1946</comment>
        <translation>Modificado #2</translation>
    </message>
    <message>
        <source>Modificato #3</source>
        <comment>1947</comment>
        <translation>Modificado #3</translation>
    </message>
    <message>
        <source>Pacchetto per l&apos;assistenza scritto: %1</source>
        <comment>1976</comment>
        <translation>Paquete para el soporte guardado: %1</translation>
    </message>
    <message>
        <source>Raccoglie in un file zip nella cartella DIR ciò che serve all&apos;assistenza: le versioni del programma e
del sistema, le impostazioni con il codice di accesso mascherato, le voci del registro delle
operazioni degli ultimi 14 giorni e le tracce del collegamento (quella di --trace e quella che
TRV2004_TRACE indica alla finestra). Non richiede un dispositivo.</source>
        <comment>2120</comment>
        <translation>Reúne en un archivo zip en la carpeta DIR lo que necesita el soporte: las versiones del programa y
del sistema, la configuración con el código de acceso enmascarado, las entradas del registro de
operaciones de los últimos 14 días y las trazas de la conexión (la de --trace y la que TRV2004_TRACE
indica a la ventana). No requiere un dispositivo.</translation>
    </message>
    <message>
        <source>VEHICLE: i dati dell&apos;auto sul banco, scritti nelle voci del registro delle operazioni e cercati da
journal --search:
  --plate TEXT     la targa
  --vin TEXT       il numero di telaio (VIN)
  --km N           i chilometri
  --customer TEXT  il riferimento del cliente</source>
        <comment>2122</comment>
        <translation>VEHICLE: los datos del coche en el banco, escritos en las entradas del registro de operaciones y
buscados por journal --search:
  --plate TEXT     la matrícula
  --vin TEXT       el número de bastidor (VIN)
  --km N           los kilómetros
  --customer TEXT  la referencia del cliente</translation>
    </message>
    <message>
        <source>%1 vale solo per i comandi read, write e backup</source>
        <comment>2123</comment>
        <translation>%1 solo vale para los comandos read, write y backup</translation>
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
    <name>TImageCompareDlg</name>
    <message>
        <source>Confronta</source>
        <translation>Comparar</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Archivo:</translation>
    </message>
    <message>
        <source>Con:</source>
        <translation>Con:</translation>
    </message>
    <message>
        <source>Chiudi</source>
        <translation>Cerrar</translation>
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
    <message>
        <source>Conserva le voci per</source>
        <translation>Conservar las entradas durante</translation>
    </message>
    <message>
        <source>Le voci più vecchie sono eliminate alla prima operazione di ogni sessione</source>
        <translation>Las entradas más antiguas se eliminan en la primera operación de cada sesión</translation>
    </message>
    <message>
        <source>sempre</source>
        <translation>siempre</translation>
    </message>
    <message>
        <source> mesi</source>
        <translation> meses</translation>
    </message>
    <message>
        <source>Elimina le voci precedenti al</source>
        <translation>Eliminar las entradas anteriores al</translation>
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
    <message>
        <source>Dati del veicolo...</source>
        <translation>Datos del vehículo...</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Pacchetto per l&apos;assistenza...</source>
        <translation>Paquete para el soporte...</translation>
    </message>
    <message>
        <source>Pacchetto per l&apos;assistenza</source>
        <translation>Paquete para el soporte</translation>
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
        <comment>the status bar&apos;s count of the folders and files listed</comment>
        <translation>
            <numerusform>%n archivo</numerusform>
            <numerusform>%n archivos</numerusform>
        </translation>
    </message>
    <message>
        <source>Confronta</source>
        <translation>Comparar</translation>
    </message>
    <message>
        <source>Confronta il file con un altro: regioni diverse e stessa base</source>
        <translation>Compara el archivo con otro: regiones distintas y misma base</translation>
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
<context>
    <name>TVehicleDialog</name>
    <message>
        <source>Dati del veicolo</source>
        <translation>Datos del vehículo</translation>
    </message>
    <message>
        <source>Valgono per le letture e le scritture fino al prossimo collegamento, e si cercano nel registro delle operazioni.</source>
        <translation>Valen para las lecturas y escrituras hasta la próxima conexión, y se buscan en el registro de operaciones.</translation>
    </message>
    <message>
        <source>Targa</source>
        <translation>Matrícula</translation>
    </message>
    <message>
        <source>Telaio (VIN)</source>
        <translation>Bastidor (VIN)</translation>
    </message>
    <message>
        <source>Km</source>
        <translation>km</translation>
    </message>
    <message>
        <source>Riferimento cliente</source>
        <translation>Referencia del cliente</translation>
    </message>
</context>
</TS>
