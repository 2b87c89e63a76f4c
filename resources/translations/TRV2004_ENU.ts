<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="it_IT">
<context>
    <name>AboutBox</name>
    <message>
        <source>BRUMANTIS</source>
        <translation>BRUMANTIS</translation>
    </message>
    <message>
        <source>BRUMANTIS S.r.l. - Elettronica per l&apos;autoveicolo</source>
        <translation>BRUMANTIS S.r.l. - Automotive electronics</translation>
    </message>
    <message>
        <source>Via dei Motori 4 - 41100 Modena (MO) - Italia</source>
        <translation>Via dei Motori 4 - 41100 Modena (MO) - Italy</translation>
    </message>
    <message>
        <source>Tel. +39 059 000 0000 - Fax +39 059 000 0001</source>
        <translation>Tel. +39 059 000 0000 - Fax +39 059 000 0001</translation>
    </message>
    <message>
        <source>Collegamento al sito Internet di BRUMANTIS</source>
        <translation>Link to the BRUMANTIS website</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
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
        <translation>Firmware update</translation>
    </message>
    <message>
        <source>TREVALION STANDARD</source>
        <translation>TREVALION STANDARD</translation>
    </message>
    <message>
        <source>1. Scegliere la famiglia a cui appartiene la centralina</source>
        <translation>1. Choose the family the ECU belongs to</translation>
    </message>
    <message>
        <source>2. Selezionare il firmware tra quelli proposti</source>
        <translation>2. Select the firmware among those offered</translation>
    </message>
    <message>
        <source>3. Premere il tasto</source>
        <translation>3. Press the button</translation>
    </message>
    <message>
        <source>PROGRAMMAZIONE</source>
        <translation>PROGRAMMING</translation>
    </message>
    <message>
        <source> ATTENZIONE: operazione IRREVERSIBILE</source>
        <translation> WARNING: IRREVERSIBLE operation</translation>
    </message>
    <message>
        <source>(eccetto Trevalion R)</source>
        <translation>(except Trevalion R)</translation>
    </message>
    <message>
        <source> Scelta dati </source>
        <translation> Data choice </translation>
    </message>
    <message>
        <source> Famiglia ECU </source>
        <translation> ECU family </translation>
    </message>
    <message>
        <source> Firmware </source>
        <translation> Firmware </translation>
    </message>
    <message>
        <source>Nome file</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Dimensioni</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Programmazione non necessaria</source>
        <translation>Programming not needed</translation>
    </message>
    <message>
        <source>ATTENZIONE</source>
        <translation>WARNING</translation>
    </message>
    <message>
        <source>E&apos; stata richiesta la codifica della famiglia:</source>
        <translation>Coding has been requested for the family:</translation>
    </message>
    <message>
        <source>&lt;&lt;&lt; rinuncia</source>
        <translation>&lt;&lt;&lt; give up</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>conferma DEFINITIVA &gt;&gt;&gt;</source>
        <translation>FINAL confirmation &gt;&gt;&gt;</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Interrompere</source>
        <translation>Abort</translation>
    </message>
    <message>
        <source>Uscita</source>
        <translation>Exit</translation>
    </message>
</context>
<context>
    <name>ProgressDlg</name>
    <message>
        <source>Progressione comunicazioni</source>
        <translation>Communication progress</translation>
    </message>
    <message>
        <source> Stato di avanzamento </source>
        <translation> Progress </translation>
    </message>
    <message>
        <source>Interrompere</source>
        <translation>Abort</translation>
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
        <translation>Original EPROMs (*.ori;*.bin;*.mix)|*.ORI;*.BIN;*.MIX|Modified EPROMs (*.mod;*.mix)|*.MOD;*.MIX|Mix EPROMs (*.mix)|*.MIX|EPROMs (*.ori;*.mod;*.bin;*.mix)|*.ORI;*.MOD;*.BIN;*.MIX|Alcohol EPROMs (*.alc;*.aco;*.aev)|*.ALC;*.ACO;*.AEV|All files (*.*)|*.*</translation>
    </message>
    <message>
        <source>EPROM Originali (*.ori;*.bin;*.mix)|*.ORI;*.BIN;*.MIX|EPROM Modificate (*.mod;*.mix)|*.MOD;*.MIX|EPROM Mix (*.mix)|*.MIX|EPROM (*.ori;*.mod;*.bin;*.mix)|*.ORI;*.MOD;*.BIN;*.MIX|EPROM Alcool (*.alc;*.aco;*.aev)|*.ALC;*.ACO;*.AEV|Tutti i file (*.*)|*.*</source>
        <comment>102</comment>
        <translation>Original EPROMs (*.ori;*.bin;*.mix)|*.ORI;*.BIN;*.MIX|Modified EPROMs (*.mod;*.mix)|*.MOD;*.MIX|Mix EPROMs (*.mix)|*.MIX|EPROMs (*.ori;*.mod;*.bin;*.mix)|*.ORI;*.MOD;*.BIN;*.MIX|Alcohol EPROMs (*.alc;*.aco;*.aev)|*.ALC;*.ACO;*.AEV|All files (*.*)|*.*</translation>
    </message>
    <message>
        <source>Selezione EPROM Originale</source>
        <comment>209</comment>
        <translation>Select original EPROM</translation>
    </message>
    <message>
        <source>Selezione EPROM Modificata</source>
        <comment>210</comment>
        <translation>Select modified EPROM</translation>
    </message>
    <message>
        <source>Salvataggio EPROM modificata</source>
        <comment>214</comment>
        <translation>Save modified EPROM</translation>
    </message>
    <message>
        <source>Salvataggio EPROM originale</source>
        <comment>223</comment>
        <translation>Save original EPROM</translation>
    </message>
    <message>
        <source>Tipo</source>
        <comment>400</comment>
        <translation>Type</translation>
    </message>
    <message>
        <source>Nome</source>
        <comment>401</comment>
        <translation>Name</translation>
    </message>
    <message>
        <source>Dimensione</source>
        <comment>402</comment>
        <translation>Size</translation>
    </message>
    <message>
        <source>Data e Ora</source>
        <comment>407</comment>
        <translation>Date and time</translation>
    </message>
    <message>
        <source>Operazione completata</source>
        <comment>411</comment>
        <translation>Operation completed</translation>
    </message>
    <message>
        <source>TRV2004 per Windows</source>
        <comment>500</comment>
        <translation>TRV2004 for Windows</translation>
    </message>
    <message>
        <source>versione</source>
        <comment>501</comment>
        <translation>version</translation>
    </message>
    <message>
        <source>Italiano</source>
        <comment>528</comment>
        <translation>English</translation>
    </message>
    <message>
        <source>Cartella</source>
        <comment>530</comment>
        <translation>Folder</translation>
    </message>
    <message>
        <source>Riavviare il programma per rendere effettive le modifiche</source>
        <comment>605</comment>
        <translation>Restart the program for the changes to take effect</translation>
    </message>
    <message>
        <source>Occorre prima selezionare un file</source>
        <comment>709</comment>
        <translation>You must select a file first</translation>
    </message>
    <message>
        <source>Il file selezionato ha una lunghezza non valida per l&apos;operazione richiesta.</source>
        <comment>712</comment>
        <translation>The selected file has an invalid length for the requested operation.</translation>
    </message>
    <message>
        <source>File già esistente. Confermi sovrascrittura?</source>
        <comment>721</comment>
        <translation>The file already exists. Overwrite it?</translation>
    </message>
    <message>
        <source>File firmware errato o mancante</source>
        <comment>722</comment>
        <translation>Firmware file wrong or missing</translation>
    </message>
    <message>
        <source>Confermi la cancellazione COMPLETA di TREVALION?</source>
        <comment>724</comment>
        <translation>Confirm the COMPLETE erasure of TREVALION?</translation>
    </message>
    <message>
        <source>Memoria insufficiente per l&apos;operazione richiesta</source>
        <comment>813</comment>
        <translation>Not enough memory for the requested operation</translation>
    </message>
    <message>
        <source>Inserire la descrizione (max 16 caratteri).</source>
        <comment>839</comment>
        <translation>Enter the description (max. 16 characters).</translation>
    </message>
    <message>
        <source>La descrizione contiene caratteri che il dispositivo non può mostrare.</source>
        <comment>840</comment>
        <translation>The description contains characters that the device cannot show.</translation>
    </message>
    <message>
        <source>Il file è stato salvato, ma la sua descrizione non è stata memorizzata:</source>
        <comment>841</comment>
        <translation>The file was saved, but its description was not stored:</translation>
    </message>
    <message>
        <source>TREVALION</source>
        <comment>950</comment>
        <translation>TREVALION</translation>
    </message>
    <message>
        <source>timeout [1]</source>
        <comment>951</comment>
        <translation>timeout [1]</translation>
    </message>
    <message>
        <source>checksum errato [2]</source>
        <comment>952</comment>
        <translation>wrong checksum [2]</translation>
    </message>
    <message>
        <source>lunghezza errata [3]</source>
        <comment>953</comment>
        <translation>wrong length [3]</translation>
    </message>
    <message>
        <source>parametro non valido [4]</source>
        <comment>954</comment>
        <translation>invalid parameter [4]</translation>
    </message>
    <message>
        <source>errore durante la cancellazione di Data Flash [5]</source>
        <comment>955</comment>
        <translation>error while erasing the Data Flash [5]</translation>
    </message>
    <message>
        <source>errore durante la scrittura su Data Flash [6]</source>
        <comment>956</comment>
        <translation>error while writing to the Data Flash [6]</translation>
    </message>
    <message>
        <source>errore durante la lettura di Data Flash [7]</source>
        <comment>957</comment>
        <translation>error while reading the Data Flash [7]</translation>
    </message>
    <message>
        <source>indirizzo errato [8]</source>
        <comment>958</comment>
        <translation>wrong address [8]</translation>
    </message>
    <message>
        <source>lunghezza pacchetto non conforme [9]</source>
        <comment>959</comment>
        <translation>packet length out of specification [9]</translation>
    </message>
    <message>
        <source>checksum Data Flash errato [10]</source>
        <comment>960</comment>
        <translation>wrong Data Flash checksum [10]</translation>
    </message>
    <message>
        <source>errore comunicazione [11]</source>
        <comment>961</comment>
        <translation>communication error [11]</translation>
    </message>
    <message>
        <source>errore comunicazione [12]</source>
        <comment>962</comment>
        <translation>communication error [12]</translation>
    </message>
    <message>
        <source>codice lingua non valido [13]</source>
        <comment>963</comment>
        <translation>invalid language code [13]</translation>
    </message>
    <message>
        <source>seed/key [14]</source>
        <comment>964</comment>
        <translation>seed/key [14]</translation>
    </message>
    <message>
        <source>Errore generico #</source>
        <comment>1000</comment>
        <translation>General error #</translation>
    </message>
    <message>
        <source>Errore di comunicazione (checksum)</source>
        <comment>1001</comment>
        <translation>Communication error (checksum)</translation>
    </message>
    <message>
        <source>Timeout</source>
        <comment>1002</comment>
        <translation>Timeout</translation>
    </message>
    <message>
        <source>Linea 485 occupata</source>
        <comment>1003</comment>
        <translation>RS-485 line busy</translation>
    </message>
    <message>
        <source>Errore di trasmissione</source>
        <comment>1004</comment>
        <translation>Transmission error</translation>
    </message>
    <message>
        <source>Errore durante l&apos;apertura della porta seriale</source>
        <comment>1005</comment>
        <translation>Error opening the serial port</translation>
    </message>
    <message>
        <source>Errore in ricezione</source>
        <comment>1006</comment>
        <translation>Receive error</translation>
    </message>
    <message>
        <source>Operazione interrotta dall&apos;utente</source>
        <comment>1007</comment>
        <translation>Operation aborted by the user</translation>
    </message>
    <message>
        <source>Pacchetto risposta inconsistente</source>
        <comment>1008</comment>
        <translation>Inconsistent reply packet</translation>
    </message>
    <message>
        <source>Dispositivo non allineato</source>
        <comment>1009</comment>
        <translation>Device not synchronised</translation>
    </message>
    <message>
        <source>Presente</source>
        <comment>1100</comment>
        <translation>Present</translation>
    </message>
    <message>
        <source>Assente</source>
        <comment>1101</comment>
        <translation>Absent</translation>
    </message>
    <message>
        <source>Dispositivo non collegato</source>
        <comment>1104</comment>
        <translation>Device not connected</translation>
    </message>
    <message>
        <source>Lettura in corso ...</source>
        <comment>1106</comment>
        <translation>Reading ...</translation>
    </message>
    <message>
        <source>Programmazione in corso ...</source>
        <comment>1107</comment>
        <translation>Programming ...</translation>
    </message>
    <message>
        <source>Verifica in corso ...</source>
        <comment>1108</comment>
        <translation>Verifying ...</translation>
    </message>
    <message>
        <source>Ricerca del dispositivo su</source>
        <comment>1109</comment>
        <translation>Looking for the device on</translation>
    </message>
    <message>
        <source>Porta occupata da un altro programma:</source>
        <comment>1110</comment>
        <translation>Port in use by another program:</translation>
    </message>
    <message>
        <source>Lettura dei dati del dispositivo in corso ...</source>
        <comment>1111</comment>
        <translation>Reading the device data ...</translation>
    </message>
    <message>
        <source>Ispezione in corso ...</source>
        <comment>1112</comment>
        <translation>Inspection in progress ...</translation>
    </message>
    <message>
        <source>Cancellazione dell&apos;immagine in corso ...</source>
        <comment>1113</comment>
        <translation>Deleting the image ...</translation>
    </message>
    <message>
        <source>Cambio della lingua del dispositivo in corso ...</source>
        <comment>1114</comment>
        <translation>Changing the device language ...</translation>
    </message>
    <message>
        <source>La cancellazione in corso potrebbe essere stata completata: ripetere l&apos;ispezione.</source>
        <comment>1115</comment>
        <translation>The erase under way may have completed: inspect again.</translation>
    </message>
    <message>
        <source>Confermi le modifiche apportate ai dati?</source>
        <comment>1210</comment>
        <translation>Confirm the changes made to the data?</translation>
    </message>
    <message>
        <source>I dati contenuti in memoria verranno cancellati: vuoi continuare?</source>
        <comment>1214</comment>
        <translation>The data in memory will be erased: do you want to continue?</translation>
    </message>
    <message>
        <source>Confermi la cancellazione del file?</source>
        <comment>1242</comment>
        <translation>Delete the file?</translation>
    </message>
    <message>
        <source>Confermi la trasmissione del file modificato?</source>
        <comment>1243</comment>
        <translation>Send the modified file?</translation>
    </message>
    <message>
        <source>ATTENZIONE: i dati contenuti in memoria verranno sostituiti. Confermi?</source>
        <comment>1244</comment>
        <translation>WARNING: the data in memory will be replaced. Continue?</translation>
    </message>
    <message>
        <source>ATTENZIONE: la trasmissione del file originale e&apos; IRREVERSIBILE. Confermi?</source>
        <comment>1245</comment>
        <translation>WARNING: sending the original file is IRREVERSIBLE. Continue?</translation>
    </message>
    <message>
        <source>Cancellazione Flash EPROM in corso ...</source>
        <comment>1505</comment>
        <translation>Erasing Flash EPROM ...</translation>
    </message>
    <message>
        <source>Cancellazione terminata correttamente</source>
        <comment>1507</comment>
        <translation>Erase completed successfully</translation>
    </message>
    <message>
        <source>Programmazione Flash EPROM in corso ...</source>
        <comment>1509</comment>
        <translation>Programming Flash EPROM ...</translation>
    </message>
    <message>
        <source>Programmazione effettuata correttamente</source>
        <comment>1511</comment>
        <translation>Programming completed successfully</translation>
    </message>
    <message>
        <source>Cancellazione TREVALION in corso ...</source>
        <comment>1513</comment>
        <translation>Erasing TREVALION ...</translation>
    </message>
    <message>
        <source>E&apos; necessario trasmettere il file Originale da PC a TREVALION</source>
        <comment>1600</comment>
        <translation>The Original file must be sent from the PC to TREVALION</translation>
    </message>
    <message>
        <source>E&apos; necessario trasmettere il file Originale dalla centralina al TREVALION</source>
        <comment>1601</comment>
        <translation>The Original file must be sent from the ECU to TREVALION</translation>
    </message>
    <message>
        <source>Driver mappe</source>
        <comment>1700</comment>
        <translation>Map driver</translation>
    </message>
    <message>
        <source>Driver mappe (utente)</source>
        <comment>1701</comment>
        <translation>Map driver (user)</translation>
    </message>
    <message>
        <source>EPROM Originale</source>
        <comment>1702</comment>
        <translation>Original EPROM</translation>
    </message>
    <message>
        <source>EPROM Modificata</source>
        <comment>1703</comment>
        <translation>Modified EPROM</translation>
    </message>
    <message>
        <source>EPROM Mix</source>
        <comment>1704</comment>
        <translation>Mix EPROM</translation>
    </message>
    <message>
        <source>EPROM da download</source>
        <comment>1705</comment>
        <translation>Downloaded EPROM</translation>
    </message>
    <message>
        <source>Memo indirizzi</source>
        <comment>1706</comment>
        <translation>Address notes</translation>
    </message>
    <message>
        <source>Incrementi mappa</source>
        <comment>1707</comment>
        <translation>Map increments</translation>
    </message>
    <message>
        <source>Dati mappa</source>
        <comment>1708</comment>
        <translation>Map data</translation>
    </message>
    <message>
        <source>Incrementi (Esa)</source>
        <comment>1709</comment>
        <translation>Increments (Hex)</translation>
    </message>
    <message>
        <source>Dati (Esa)</source>
        <comment>1710</comment>
        <translation>Data (Hex)</translation>
    </message>
    <message>
        <source>Incrementi (Grafica)</source>
        <comment>1711</comment>
        <translation>Increments (Graph)</translation>
    </message>
    <message>
        <source>Dati (Grafica)</source>
        <comment>1712</comment>
        <translation>Data (Graph)</translation>
    </message>
    <message>
        <source>EPROM 27C512</source>
        <comment>1713</comment>
        <translation>EPROM 27C512</translation>
    </message>
    <message>
        <source>EPROM 8-bit L</source>
        <comment>1714</comment>
        <translation>EPROM 8-bit L</translation>
    </message>
    <message>
        <source>EPROM 8-bit H</source>
        <comment>1715</comment>
        <translation>EPROM 8-bit H</translation>
    </message>
    <message>
        <source>EPROM 16-bit</source>
        <comment>1716</comment>
        <translation>EPROM 16-bit</translation>
    </message>
    <message>
        <source>EPROM codificata Siemens</source>
        <comment>1717</comment>
        <translation>Siemens encoded EPROM</translation>
    </message>
    <message>
        <source>EPROM decodificata</source>
        <comment>1718</comment>
        <translation>Decoded EPROM</translation>
    </message>
    <message>
        <source>EPROM con checksum corretta</source>
        <comment>1719</comment>
        <translation>EPROM with corrected checksum</translation>
    </message>
    <message>
        <source>EPROM EDC16</source>
        <comment>1720</comment>
        <translation>EPROM EDC16</translation>
    </message>
    <message>
        <source>EPROM con taglia/incolla</source>
        <comment>1721</comment>
        <translation>EPROM with cut/paste</translation>
    </message>
    <message>
        <source>File di differenze</source>
        <comment>1722</comment>
        <translation>Difference file</translation>
    </message>
    <message>
        <source>EPROM duplicata</source>
        <comment>1723</comment>
        <translation>Duplicated EPROM</translation>
    </message>
    <message>
        <source>Firmware TREVALION</source>
        <comment>1724</comment>
        <translation>TREVALION firmware</translation>
    </message>
    <message>
        <source>EPROM codificata BCB</source>
        <comment>1725</comment>
        <translation>BCB encoded EPROM</translation>
    </message>
    <message>
        <source>EPROM Alcool</source>
        <comment>1726</comment>
        <translation>Alcohol EPROM</translation>
    </message>
    <message>
        <source>Impossibile leggere il file</source>
        <comment>1800</comment>
        <translation>Cannot read file</translation>
    </message>
    <message>
        <source>Impossibile creare il file</source>
        <comment>1801</comment>
        <translation>Cannot create file</translation>
    </message>
    <message>
        <source>File</source>
        <comment>1802</comment>
        <translation>File</translation>
    </message>
    <message>
        <source>TRV2004 per Linux</source>
        <comment>502</comment>
        <translation>TRV2004 for Linux</translation>
    </message>
    <message>
        <source>File o cartella inesistente</source>
        <comment>1820</comment>
        <translation>No such file or folder</translation>
    </message>
    <message>
        <source>Accesso negato</source>
        <comment>1821</comment>
        <translation>Access denied</translation>
    </message>
    <message>
        <source>Disco pieno</source>
        <comment>1822</comment>
        <translation>Disk full</translation>
    </message>
    <message>
        <source>Il disco è di sola lettura</source>
        <comment>1823</comment>
        <translation>The disk is read-only</translation>
    </message>
    <message>
        <source>Esiste già un file o una cartella con questo nome</source>
        <comment>1824</comment>
        <translation>A file or folder with this name already exists</translation>
    </message>
    <message>
        <source>File o dispositivo in uso</source>
        <comment>1825</comment>
        <translation>File or device in use</translation>
    </message>
    <message>
        <source>Non è un file normale</source>
        <comment>1826</comment>
        <translation>Not a regular file</translation>
    </message>
    <message>
        <source>È una cartella</source>
        <comment>1827</comment>
        <translation>It is a folder</translation>
    </message>
    <message>
        <source>Non è una cartella</source>
        <comment>1828</comment>
        <translation>Not a folder</translation>
    </message>
    <message>
        <source>La cartella non è vuota</source>
        <comment>1829</comment>
        <translation>The folder is not empty</translation>
    </message>
    <message>
        <source>Nome troppo lungo</source>
        <comment>1830</comment>
        <translation>Name too long</translation>
    </message>
    <message>
        <source>Errore di lettura o scrittura sul disco</source>
        <comment>1831</comment>
        <translation>Disk read or write error</translation>
    </message>
    <message>
        <source>L&apos;immagine letta dal TREVALION non è stata salvata e andrà persa. Continuare senza salvarla?</source>
        <comment>1850</comment>
        <translation>The image read from the TREVALION has not been saved and will be lost. Continue without saving it?</translation>
    </message>
    <message>
        <source>Le operazioni proseguono: le voci del registro restano in memoria e saranno scritte appena possibile.</source>
        <comment>1900</comment>
        <translation>Operations go on: the journal entries are kept in memory and written as soon as possible.</translation>
    </message>
    <message>
        <source>Il registro delle operazioni era danneggiato: è stato messo da parte e ne è stato iniziato uno nuovo.</source>
        <comment>1901</comment>
        <translation>The operations journal was damaged: it has been set aside and a new one started.</translation>
    </message>
    <message>
        <source>Righe illeggibili nel registro delle operazioni</source>
        <comment>1902</comment>
        <translation>Unreadable lines in the operations journal</translation>
    </message>
    <message>
        <source>Collegamento</source>
        <comment>1910</comment>
        <translation>Link</translation>
    </message>
    <message>
        <source>Ispezione</source>
        <comment>1911</comment>
        <translation>Inspection</translation>
    </message>
    <message>
        <source>Lettura</source>
        <comment>1912</comment>
        <translation>Read</translation>
    </message>
    <message>
        <source>Scrittura</source>
        <comment>1913</comment>
        <translation>Write</translation>
    </message>
    <message>
        <source>Cancellazione</source>
        <comment>1914</comment>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Cancellazione totale</source>
        <comment>1915</comment>
        <translation>Full erase</translation>
    </message>
    <message>
        <source>Lingua</source>
        <comment>1916</comment>
        <translation>Language</translation>
    </message>
    <message>
        <source>Codifica</source>
        <comment>1917</comment>
        <translation>Coding</translation>
    </message>
    <message>
        <source>Aggiornamento firmware</source>
        <comment>1918</comment>
        <translation>Firmware update</translation>
    </message>
    <message>
        <source>Data e ora</source>
        <comment>1920</comment>
        <translation>Date and time</translation>
    </message>
    <message>
        <source>Durata (ms)</source>
        <comment>1921</comment>
        <translation>Duration (ms)</translation>
    </message>
    <message>
        <source>Operazione</source>
        <comment>1922</comment>
        <translation>Operation</translation>
    </message>
    <message>
        <source>Esito</source>
        <comment>1923</comment>
        <translation>Result</translation>
    </message>
    <message>
        <source>Messaggio</source>
        <comment>1924</comment>
        <translation>Message</translation>
    </message>
    <message>
        <source>Interrotta</source>
        <comment>1925</comment>
        <translation>Cancelled</translation>
    </message>
    <message>
        <source>Operatore</source>
        <comment>1926</comment>
        <translation>Operator</translation>
    </message>
    <message>
        <source>Computer</source>
        <comment>1927</comment>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Programma</source>
        <comment>1928</comment>
        <translation>Program</translation>
    </message>
    <message>
        <source>Porta</source>
        <comment>1929</comment>
        <translation>Port</translation>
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
        <translation>Family</translation>
    </message>
    <message>
        <source>Dispositivo</source>
        <comment>1933</comment>
        <translation>Device</translation>
    </message>
    <message>
        <source>Slot</source>
        <comment>1934</comment>
        <translation>Slot</translation>
    </message>
    <message>
        <source>File</source>
        <comment>1935</comment>
        <translation>File</translation>
    </message>
    <message>
        <source>Dimensione</source>
        <comment>1936</comment>
        <translation>Size</translation>
    </message>
    <message>
        <source>SHA-256 del file</source>
        <comment>1937</comment>
        <translation>File SHA-256</translation>
    </message>
    <message>
        <source>SHA-256 dei dati</source>
        <comment>1938</comment>
        <translation>Data SHA-256</translation>
    </message>
    <message>
        <source>Descrizione</source>
        <comment>1939</comment>
        <translation>Description</translation>
    </message>
    <message>
        <source>Targa</source>
        <comment>1940</comment>
        <translation>Plate</translation>
    </message>
    <message>
        <source>Telaio (VIN)</source>
        <comment>1941</comment>
        <translation>Chassis (VIN)</translation>
    </message>
    <message>
        <source>Km</source>
        <comment>1942</comment>
        <translation>km</translation>
    </message>
    <message>
        <source>Riferimento cliente</source>
        <comment>1943</comment>
        <translation>Customer reference</translation>
    </message>
    <message>
        <source>sì</source>
        <comment>1950</comment>
        <translation>yes</translation>
    </message>
    <message>
        <source>Immagini identiche</source>
        <comment>1960</comment>
        <translation>Identical images</translation>
    </message>
    <message>
        <source>Stessa base, regioni modificate:</source>
        <comment>1961</comment>
        <translation>Same base, changed regions:</translation>
    </message>
    <message>
        <source>Dispositivo scollegato:</source>
        <comment>2900</comment>
        <translation>Device disconnected:</translation>
    </message>
    <message>
        <source>In attesa del dispositivo: collegamento automatico attivo</source>
        <comment>2901</comment>
        <translation>Waiting for the device: automatic connection on</translation>
    </message>
    <message>
        <source>Collegato automaticamente:</source>
        <comment>2902</comment>
        <translation>Connected automatically:</translation>
    </message>
    <message>
        <source>Base diversa: le immagini non vengono dallo stesso originale</source>
        <comment>1962</comment>
        <translation>Different base: the images do not come from the same original</translation>
    </message>
    <message>
        <source>Uso:</source>
        <comment>2000</comment>
        <translation>Usage:</translation>
    </message>
    <message>
        <source>Comanda un dispositivo Trevalion da un terminale o da uno script, con le impostazioni e le regole di
TRV2004. trvctl COMMAND --help mostra un solo comando.</source>
        <comment>2001</comment>
        <translation>Drives a Trevalion device from a terminal or a script, with the settings and rules of
TRV2004. trvctl COMMAND --help shows one command.</translation>
    </message>
    <message>
        <source>Comandi:</source>
        <comment>2002</comment>
        <translation>Commands:</translation>
    </message>
    <message>
        <source>Mostra la porta su cui risponde il dispositivo, le versioni di hardware e firmware, la famiglia ECU
per cui è codificato, la descrizione e le lingue offerte (quelle della classe dell&apos;installazione),
con * sulla lingua attuale.</source>
        <comment>2003</comment>
        <translation>Shows the port the device answers on, its hardware and firmware versions, the ECU family it is coded
for, its description and the languages it offers (those of the installation&apos;s class), the current one
marked with *.</translation>
    </message>
    <message>
        <source>Mostra quali dei quattro slot (ori, mod1, mod2, mod3) contengono un&apos;immagine, con le descrizioni di
quelli modificati.</source>
        <comment>2004</comment>
        <translation>Shows which of the four slots (ori, mod1, mod2, mod3) hold an image, with the descriptions of the
modified ones.</translation>
    </message>
    <message>
        <source>Legge lo slot SLOT (ori, mod1, mod2 o mod3) nel file FILE. L&apos;immagine va in un file temporaneo accanto
a FILE che prende il suo nome solo quando è completa: un errore o Ctrl+C non lasciano alcun file, e un
FILE esistente è sostituito solo da un&apos;immagine intera. Con FILE - l&apos;immagine va sullo standard
output, mai su un terminale.</source>
        <comment>2005</comment>
        <translation>Reads slot SLOT (ori, mod1, mod2 or mod3) into FILE. The image goes to a temporary file beside FILE
that takes its name only when complete: an error or Ctrl+C leaves no file behind, and an existing
FILE is replaced only by a whole image. With FILE - the image goes to standard output, never to a
terminal.</translation>
    </message>
    <message>
        <source>Cancella l&apos;immagine modificata dello slot SLOT (mod1, mod2 o mod3). Chiede conferma se manca --yes.</source>
        <comment>2007</comment>
        <translation>Deletes the modified image of slot SLOT (mod1, mod2 or mod3). Asks for confirmation unless --yes.</translation>
    </message>
    <message>
        <source>Cancella l&apos;intero dispositivo, immagine originale compresa, dopo lo scambio seed/key con il codice di
accesso dell&apos;installazione. Solo per il dispositivo standard. Chiede conferma se manca --yes.</source>
        <comment>2008</comment>
        <translation>Erases the whole device, original image included, after the seed/key exchange with the
installation&apos;s access code. Offered for the standard device only. Asks for confirmation unless --yes.</translation>
    </message>
    <message>
        <source>Senza operando elenca le lingue del dispositivo (quelle della classe dell&apos;installazione) per indice,
con * sulla lingua attuale. Con un indice o un nome di quella lista ne fa la lingua del dispositivo.
Chiede conferma se manca --yes.</source>
        <comment>2009</comment>
        <translation>Without an operand lists the device&apos;s languages (those of the installation&apos;s class) by device index,
the current one marked with *. With a device index or a name from that list, makes it the device&apos;s
language. Asks for confirmation unless --yes.</translation>
    </message>
    <message>
        <source>Programma il firmware FILE (nome F + famiglia in tre cifre + ... + .FMW, un numero intero di blocchi
da 1024 byte) nel dispositivo. Un dispositivo codificato accetta solo un firmware più recente della
sua famiglia; uno non codificato viene codificato per la famiglia che FILE indica. Chiede conferma se
manca --yes. Ctrl+C non ferma la trasmissione: un dispositivo interrotto a metà non avrebbe un
firmware funzionante.</source>
        <comment>2010</comment>
        <translation>Programs firmware FILE (named F + family in three digits + ... + .FMW, a whole number of 1024-byte
blocks) into the device. A coded device takes only a newer firmware of its own family; an uncoded one
is coded for the family that FILE names. Asks for confirmation unless --yes. Ctrl+C does not stop the
transfer: a device cut off halfway would have no working firmware.</translation>
    </message>
    <message>
        <source>Legge ogni slot che contiene un&apos;immagine nella nuova cartella DIR: ori.ori, mod1.mod, mod2.mod,
mod3.mod, poi SHA256SUMS (che sha256sum -c controlla così com&apos;è) e manifest.txt con la data (UTC),
la porta, l&apos;identità del dispositivo e una riga per slot: slot, file, dimensione, SHA-256 e
descrizione. I file vengono scritti in una cartella nascosta accanto a DIR, che prende il nome DIR solo
a backup completo; dopo un errore viene rimossa. Non sovrascrive mai un backup precedente: una DIR che
esiste e non è una cartella vuota viene rifiutata prima di leggere il dispositivo.</source>
        <comment>2011</comment>
        <translation>Reads every slot that holds an image into the new folder DIR: ori.ori, mod1.mod, mod2.mod, mod3.mod,
then SHA256SUMS (which sha256sum -c checks as it is) and manifest.txt with the date (UTC), the port,
the device&apos;s identity and one line per slot: slot, file, size, SHA-256 and description. The files
are written into a hidden folder beside DIR, which takes the name DIR only when the backup is
complete; after an error it is removed. Never overwrites an earlier backup: a DIR that exists and is
not an empty folder is refused before the device is read.</translation>
    </message>
    <message>
        <source>Legge lo slot SLOT (ori, mod1, mod2 o mod3) e lo confronta byte per byte con FILE; indica il primo
offset diverso (o dove finisce il più corto) e termina allora con stato 1.</source>
        <comment>2012</comment>
        <translation>Reads slot SLOT (ori, mod1, mod2 or mod3) and compares it with FILE byte for byte; names the first
offset that differs (or where the shorter one ends) and then ends with status 1.</translation>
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
        <translation>Lists the port map (COMn and its device path) with what the system tells of each port without opening
it: missing, no permission, not a serial port, or present; and whether an FTDI adapter is attached
for the USB channel. Below a port: its stable name under /dev/serial/by-id (use it in the port map, it
stays whichever socket the adapter is in) and, for a USB adapter, its vendor and product ids, maker,
product name and serial number. With --probe each port is opened for a moment to tell whether it is
usable or held by another process (opening a serial port raises DTR and RTS, which can reset an
attached board). Needs no device.</translation>
    </message>
    <message>
        <source>Controlla una cartella di backup senza dispositivo: ogni file elencato in SHA256SUMS deve esserci con
il suo SHA-256. Indica ogni file come sha256sum -c e termina con stato 1 se uno manca o differisce.</source>
        <comment>2014</comment>
        <translation>Checks a backup folder without a device: every file that SHA256SUMS lists must be there with its
SHA-256. Names each file as sha256sum -c does and ends with status 1 when one is missing or differs.</translation>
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
Messages of the device and of the link start with their result code.

Exit status:
  0  success
  1  a device or link error
  2  wrong usage
  3  a file that cannot be read or written (or that the device cannot take)
  4  declined at a confirmation

Options:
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
        <translation>Manages the ECU images of a Trevalion device from its window; trvctl does the same work from a
terminal or a script.
  -h, --help  show this text and exit
  --version   show the version and exit
Other options are Qt&apos;s (for instance -platform).
</translation>
    </message>
    <message>
        <source>  --port PORT   COMn (una porta della mappa delle porte), il percorso di un dispositivo come
                /dev/ttyUSB0, o usb; senza, il dispositivo è cercato su ogni porta della mappa, poi su USB
</source>
        <comment>2017</comment>
        <translation>  --port PORT   COMn (a port of the port map), a device path such as /dev/ttyUSB0, or usb;
                without it the device is looked for on every mapped port, then on USB
</translation>
    </message>
    <message>
        <source>  --port PORT   COMn (una porta della mappa delle porte), il nome di un dispositivo come \\.\COM7, o usb;
                senza, il dispositivo è cercato su ogni porta della mappa, poi su USB
</source>
        <comment>2018</comment>
        <translation>  --port PORT   COMn (a port of the port map), a device name such as \\.\COM7, or usb;
                without it the device is looked for on every mapped port, then on USB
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
        <translation>  --trace FILE  append a trace of the link to FILE for support: the port opened, every frame
                sent (&gt;) and received (&lt;) in hex with the time, and each result code (=); the
                access code and the key are masked (**)
  --yes         answer yes to every confirmation
  --json        print one JSON object on standard output, for a failure too
  -h, --help    show this text; trvctl COMMAND --help shows a command&apos;s
  --version     show the version

</translation>
    </message>
    <message>
        <source>all&apos;opzione %1 manca il valore</source>
        <comment>2020</comment>
        <translation>option %1 needs a value</translation>
    </message>
    <message>
        <source>l&apos;opzione %1 non accetta un valore</source>
        <comment>2021</comment>
        <translation>option %1 takes no value</translation>
    </message>
    <message>
        <source>opzione sconosciuta %1</source>
        <comment>2022</comment>
        <translation>unknown option %1</translation>
    </message>
    <message>
        <source>comando sconosciuto %1</source>
        <comment>2023</comment>
        <translation>unknown command %1</translation>
    </message>
    <message>
        <source>nessun comando indicato</source>
        <comment>2024</comment>
        <translation>no command given</translation>
    </message>
    <message>
        <source>%1 vale solo per il comando %2</source>
        <comment>2025</comment>
        <translation>%1 belongs to the %2 command</translation>
    </message>
    <message>
        <source>manca un operando per %1; uso: trvctl %2</source>
        <comment>2026</comment>
        <translation>missing operand for %1; usage: trvctl %2</translation>
    </message>
    <message>
        <source>troppi operandi per %1; uso: trvctl %2</source>
        <comment>2027</comment>
        <translation>too many operands for %1; usage: trvctl %2</translation>
    </message>
    <message>
        <source>Provare &apos;trvctl --help&apos;.</source>
        <comment>2028</comment>
        <translation>Try &apos;trvctl --help&apos;.</translation>
    </message>
    <message>
        <source>slot sconosciuto %1; gli slot sono ori, mod1, mod2, mod3</source>
        <comment>2029</comment>
        <translation>unknown slot %1; slots are ori, mod1, mod2, mod3</translation>
    </message>
    <message>
        <source>si può cancellare solo un&apos;immagine modificata: mod1, mod2 o mod3</source>
        <comment>2030</comment>
        <translation>only a modified image can be deleted: mod1, mod2 or mod3</translation>
    </message>
    <message>
        <source>--port %1: le porte vanno da COM1 a COM255</source>
        <comment>2031</comment>
        <translation>--port %1: ports run from COM1 to COM255</translation>
    </message>
    <message>
        <source>--port %1: indicare COMn, il percorso di un dispositivo o usb</source>
        <comment>2032</comment>
        <translation>--port %1: give COMn, a device path or usb</translation>
    </message>
    <message>
        <source>COM%1 non è nella mappa delle porte</source>
        <comment>2033</comment>
        <translation>COM%1 is not in the port map</translation>
    </message>
    <message>
        <source>la linea non si può impostare</source>
        <comment>2034</comment>
        <translation>the line cannot be set up</translation>
    </message>
    <message>
        <source>Impossibile scrivere su %1</source>
        <comment>2035</comment>
        <translation>Unable to write to %1</translation>
    </message>
    <message>
        <source>il dispositivo contiene già un&apos;immagine originale</source>
        <comment>2036</comment>
        <translation>the device already holds an original image</translation>
    </message>
    <message>
        <source>verifica: lo slot contiene %1 byte, meno della parte scritta</source>
        <comment>2037</comment>
        <translation>verify: the slot holds %1 bytes, fewer than the part written</translation>
    </message>
    <message>
        <source>verifica: lo slot differisce da %1 all&apos;offset %2</source>
        <comment>2038</comment>
        <translation>verify: the slot differs from %1 at offset %2</translation>
    </message>
    <message>
        <source>verificato</source>
        <comment>2039</comment>
        <translation>verified</translation>
    </message>
    <message>
        <source>verifica: lo slot %1 differisce da %2 all&apos;offset %3</source>
        <comment>2040</comment>
        <translation>verify: slot %1 differs from %2 at offset %3</translation>
    </message>
    <message>
        <source> (lo slot contiene %1 byte, il file %2)</source>
        <comment>2041</comment>
        <translation> (the slot holds %1 bytes, the file %2)</translation>
    </message>
    <message>
        <source>verificato: lo slot %1 e %2 sono identici (%3 byte)</source>
        <comment>2042</comment>
        <translation>verified: slot %1 and %2 are identical (%3 bytes)</translation>
    </message>
    <message>
        <source>firmware %1: si può cancellare solo il dispositivo standard</source>
        <comment>2043</comment>
        <translation>firmware %1: only the standard device can be erased</translation>
    </message>
    <message>
        <source>il dispositivo non offre la lingua %1; trvctl language le elenca</source>
        <comment>2044</comment>
        <translation>the device offers no language %1; trvctl language lists them</translation>
    </message>
    <message>
        <source>%1: %2 byte</source>
        <comment>2045</comment>
        <translation>%1: %2 bytes</translation>
    </message>
    <message>
        <source>rifiutato: nulla è stato modificato</source>
        <comment>2046</comment>
        <translation>declined: nothing was changed</translation>
    </message>
    <message>
        <source>s/N</source>
        <comment>2047</comment>
        <translation>y/N</translation>
    </message>
    <message>
        <source>s,si,sì</source>
        <comment>2048</comment>
        <translation>y,yes</translation>
    </message>
    <message>
        <source>assente</source>
        <comment>2049</comment>
        <translation>missing</translation>
    </message>
    <message>
        <source>permesso negato</source>
        <comment>2050</comment>
        <translation>no permission</translation>
    </message>
    <message>
        <source>occupata da un altro processo</source>
        <comment>2051</comment>
        <translation>held by another process</translation>
    </message>
    <message>
        <source>utilizzabile</source>
        <comment>2052</comment>
        <translation>usable</translation>
    </message>
    <message>
        <source>non utilizzabile</source>
        <comment>2053</comment>
        <translation>not usable</translation>
    </message>
    <message>
        <source>non è una porta seriale</source>
        <comment>2054</comment>
        <translation>not a serial port</translation>
    </message>
    <message>
        <source>presente</source>
        <comment>2055</comment>
        <translation>present</translation>
    </message>
    <message>
        <source>entrare nel gruppo %1 (sudo usermod -aG %1 $USER), poi accedere di nuovo</source>
        <comment>2056</comment>
        <translation>join group %1 (sudo usermod -aG %1 $USER), then log in again</translation>
    </message>
    <message>
        <source>adattatore FTDI collegato</source>
        <comment>2057</comment>
        <translation>FTDI adapter attached</translation>
    </message>
    <message>
        <source>nessun adattatore FTDI collegato</source>
        <comment>2058</comment>
        <translation>no FTDI adapter attached</translation>
    </message>
    <message>
        <source>numero di serie %1</source>
        <comment>2059</comment>
        <translation>serial %1</translation>
    </message>
    <message>
        <source>%1 esiste e non è una cartella vuota: un backup precedente non viene mai sovrascritto</source>
        <comment>2060</comment>
        <translation>%1 exists and is not an empty folder: an earlier backup is never overwritten</translation>
    </message>
    <message>
        <source>Impossibile creare la cartella %1: %2</source>
        <comment>2061</comment>
        <translation>Unable to create folder %1: %2</translation>
    </message>
    <message>
        <source>il backup incompleto è stato rimosso: %1 non è stato creato</source>
        <comment>2062</comment>
        <translation>the incomplete backup was removed: %1 was not made</translation>
    </message>
    <message>
        <source>Impossibile rinominare %1 in %2: %3</source>
        <comment>2063</comment>
        <translation>Unable to rename %1 to %2: %3</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>2064</comment>
        <translation>OK</translation>
    </message>
    <message>
        <source>DIVERSO</source>
        <comment>2065</comment>
        <translation>FAILED</translation>
    </message>
    <message>
        <source>ILLEGGIBILE</source>
        <comment>2066</comment>
        <translation>UNREADABLE</translation>
    </message>
    <message>
        <source>%1 di %2 file non corrispondono</source>
        <comment>2067</comment>
        <translation>%1 of %2 files do not match</translation>
    </message>
    <message>
        <source>%1 non è un elenco di SHA-256 valido</source>
        <comment>2068</comment>
        <translation>%1 is not a valid list of SHA-256 sums</translation>
    </message>
    <message>
        <source>Impossibile scrivere sullo standard output: %1</source>
        <comment>2069</comment>
        <translation>Unable to write to standard output: %1</translation>
    </message>
    <message>
        <source>lo standard output è un terminale: un&apos;immagine non viene mai scritta su un terminale</source>
        <comment>2070</comment>
        <translation>standard output is a terminal: an image is never written to a terminal</translation>
    </message>
    <message>
        <source>Impossibile leggere lo standard input: %1</source>
        <comment>2071</comment>
        <translation>Unable to read standard input: %1</translation>
    </message>
    <message>
        <source>--json non si può usare con l&apos;immagine sullo standard output</source>
        <comment>2072</comment>
        <translation>--json cannot be used with the image on standard output</translation>
    </message>
    <message>
        <source>errore imprevisto</source>
        <comment>2073</comment>
        <translation>unexpected failure</translation>
    </message>
    <message>
        <source>driver FTDI non installato (ftd2xx.dll): nessun adattatore raggiungibile</source>
        <comment>2074</comment>
        <translation>FTDI driver not installed (ftd2xx.dll): no adapter can be reached</translation>
    </message>
    <message>
        <source>un file normale</source>
        <comment>2075</comment>
        <translation>a regular file</translation>
    </message>
    <message>
        <source>una cartella</source>
        <comment>2076</comment>
        <translation>a folder</translation>
    </message>
    <message>
        <source>una FIFO</source>
        <comment>2077</comment>
        <translation>a FIFO</translation>
    </message>
    <message>
        <source>un socket</source>
        <comment>2078</comment>
        <translation>a socket</translation>
    </message>
    <message>
        <source>un dispositivo a blocchi</source>
        <comment>2079</comment>
        <translation>a block device</translation>
    </message>
    <message>
        <source>un dispositivo che non è un terminale</source>
        <comment>2080</comment>
        <translation>a device that is not a terminal</translation>
    </message>
    <message>
        <source>Ambiente:
  XDG_CONFIG_HOME  la cartella delle impostazioni di TRV2004 (predefinita ~/.config): la mappa delle
                   porte, il codice di accesso e la classe di lingua
  LC_ALL, LC_MESSAGES, LANG  la lingua dei messaggi finché non se ne sceglie una nella finestra di
                             TRV2004; C e POSIX danno l&apos;inglese
</source>
        <comment>2081</comment>
        <translation>Environment:
  XDG_CONFIG_HOME  the folder of TRV2004&apos;s settings (default ~/.config): the port map, the
                   access code and the language class
  LC_ALL, LC_MESSAGES, LANG  the language of the messages until one is chosen in the window of
                             TRV2004; C and POSIX give English
</translation>
    </message>
    <message>
        <source>Impostazioni:
  la chiave di registro HKEY_LOCAL_MACHINE\SOFTWARE\BRUMANTIS\TRV2004 (o la stessa chiave sotto
  HKEY_CURRENT_USER): la mappa delle porte, il codice di accesso e la classe di lingua. La lingua dei
  messaggi è quella scelta nella finestra di TRV2004, altrimenti quella di Windows.
</source>
        <comment>2082</comment>
        <translation>Settings:
  the registry key HKEY_LOCAL_MACHINE\SOFTWARE\BRUMANTIS\TRV2004 (or the same key under
  HKEY_CURRENT_USER): the port map, the access code and the language class. The language of
  the program&apos;s messages is the one chosen in TRV2004&apos;s window, else Windows&apos; own.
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
        <translation>Waits until a device answers on a port of the port map or on the USB adapter, and prints that port
(COMn or USB). The device is looked for at once, whenever a port of the map or an FTDI adapter
appears, and every 5 s besides; ports held by another program are left alone. Ends with status 1
when none answered within S seconds (default: no limit) or at Ctrl+C. For scripts:
trvctl wait --timeout 60 &amp;&amp; trvctl backup DIR
  --timeout S  give up after S seconds (a decimal number)</translation>
    </message>
    <message>
        <source>Confronta due file immagine: identici, la stessa base con le regioni modificate, o una base diversa
(non ricavati dallo stesso originale, o troncati). Elenca le regioni (offset e lunghezza). Un file più
lungo la cui coda è tutta 0xFF è considerato riempito. Termina con stato 0 qualunque sia il verdetto.</source>
        <comment>2085</comment>
        <translation>Compares two image files: identical, the same base with the regions that were changed, or a different
base (not made from the same original, or cut short). Lists the regions (offset and length). A longer
file whose tail is all 0xFF is taken as padded. Ends with status 0 whatever the verdict.</translation>
    </message>
    <message>
        <source>Il file da scrivere non viene dallo stesso originale di questo TREVALION: potrebbe essere di un&apos;altra auto.</source>
        <comment>1970</comment>
        <translation>The file to write does not come from the same original as this TREVALION&apos;s: it may be for another car.</translation>
    </message>
    <message>
        <source>L&apos;originale di questo TREVALION, come è stato letto o scritto l&apos;ultima volta:</source>
        <comment>1971</comment>
        <translation>The original of this TREVALION, as last read or written:</translation>
    </message>
    <message>
        <source>Scrivere comunque? Lo slot viene cancellato prima della scrittura.</source>
        <comment>1972</comment>
        <translation>Write it anyway? The slot is erased before writing.</translation>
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
        <translation>Writes FILE into slot SLOT, with the rules of the window&apos;s upload: the device names the part of the
file it wants, blocks of 0xFF are skipped, uniform blocks travel as one fill command, and the device
checks the sum of the part when the slot is closed. Modified slots (mod1..mod3) need --description
(1 to 16 characters) and an original already on the device; the original (ori) can be written only
when the device has none and its ECU allows it. With FILE - the image is read from standard input
(the confirmation then needs --yes). Asks for confirmation unless --yes.
Before a modified slot is written, FILE is compared with the device&apos;s original as the operations
journal knows it: when it does not come from it (a file of another car), trvctl asks again, and with
--yes it gives up unless --force is given.
  --description TEXT  the description kept with a modified slot
  --verify            read the slot back afterwards and compare it with FILE, naming the first
                      offset that differs (the device&apos;s 16-bit sum cannot see errors that cancel)
  --force             writes even a file that does not come from the device&apos;s original</translation>
    </message>
    <message>
        <source>scrittura non eseguita, nulla è stato modificato: con --force il file viene scritto comunque</source>
        <comment>2086</comment>
        <translation>not written, nothing was changed: with --force the file is written anyway</translation>
    </message>
    <message>
        <source>Eliminare dal registro delle operazioni le voci precedenti a questo momento?</source>
        <comment>1973</comment>
        <translation>Remove from the operations journal the entries before this moment?</translation>
    </message>
    <message>
        <source>Voci da eliminare:</source>
        <comment>1974</comment>
        <translation>Entries to remove:</translation>
    </message>
    <message>
        <source>Voci eliminate dal registro delle operazioni:</source>
        <comment>1975</comment>
        <translation>Entries removed from the operations journal:</translation>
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
        <translation>Lists the workshop journal, oldest first: every operation on a device by TRV2004 and trvctl on this
computer for this user, with its time (local), result, slot and file. With --json the entries as the
journal keeps them; with --csv a table for a spreadsheet.
  --since DATE    entries from DATE (YYYY-MM-DD, local) on
  --until DATE    entries up to and including DATE
  --search TEXT   entries whose file, description, family, device or vehicle holds TEXT
  --sha256 HASH   entries whose file or device bytes have this SHA-256 (or one that begins so)
  --csv           comma-separated values; &apos;;&apos; and a byte-order mark where the decimal separator is a
                  comma
  --delete-before DATE  removes the entries before DATE (asks for confirmation unless --yes)
  --keep-months N       from now on keeps only the entries of the last N months (0: for ever); older
                        ones are removed at once and at the first operation of each session</translation>
    </message>
    <message>
        <source>--keep-months: un numero di mesi da 0 (per sempre) a 1200</source>
        <comment>2087</comment>
        <translation>--keep-months: a number of months from 0 (for ever) to 1200</translation>
    </message>
    <message>
        <source>Il registro delle operazioni conserva le voci per sempre.</source>
        <comment>2088</comment>
        <translation>The operations journal keeps its entries for ever.</translation>
    </message>
    <message>
        <source>Il registro delle operazioni conserva le voci degli ultimi %1 mesi.</source>
        <comment>2089</comment>
        <translation>The operations journal keeps the entries of the last %1 months.</translation>
    </message>
    <message>
        <source>le date si scrivono AAAA-MM-GG:</source>
        <comment>2090</comment>
        <translation>dates are written YYYY-MM-DD:</translation>
    </message>
    <message>
        <source>--delete-before e --keep-months non si usano insieme</source>
        <comment>2091</comment>
        <translation>--delete-before and --keep-months are not used together</translation>
    </message>
    <message>
        <source>Più grande di</source>
        <comment>1832</comment>
        <translation>Larger than</translation>
    </message>
    <message>
        <source>Il file è vuoto</source>
        <comment>1833</comment>
        <translation>The file is empty</translation>
    </message>
    <message>
        <source>È più grande di %1 byte, più di quanto un dispositivo accetti</source>
        <comment>1834</comment>
        <translation>It is larger than %1 bytes, more than a device takes</translation>
    </message>
    <message>
        <source>Il file è cambiato durante la lettura</source>
        <comment>1835</comment>
        <translation>The file changed while it was read</translation>
    </message>
    <message>
        <source>Impostazioni illeggibili</source>
        <comment>1860</comment>
        <translation>Unreadable settings</translation>
    </message>
    <message>
        <source>riga</source>
        <comment>1861</comment>
        <translation>line</translation>
    </message>
    <message>
        <source>non è un file di registro REGEDIT4</source>
        <comment>1862</comment>
        <translation>not a REGEDIT4 registry file</translation>
    </message>
    <message>
        <source>riga di chiave malformata</source>
        <comment>1863</comment>
        <translation>malformed key line</translation>
    </message>
    <message>
        <source>chiave fuori da</source>
        <comment>1864</comment>
        <translation>key outside</translation>
    </message>
    <message>
        <source>valore fuori da una chiave</source>
        <comment>1865</comment>
        <translation>value outside a key</translation>
    </message>
    <message>
        <source>riga di valore malformata</source>
        <comment>1866</comment>
        <translation>malformed value line</translation>
    </message>
    <message>
        <source>dati malformati del valore</source>
        <comment>1867</comment>
        <translation>malformed data of value</translation>
    </message>
    <message>
        <source>Tipo di dato non valido per</source>
        <comment>1868</comment>
        <translation>Invalid data type for</translation>
    </message>
    <message>
        <source>Valore non valido per</source>
        <comment>1869</comment>
        <translation>Invalid value for</translation>
    </message>
    <message>
        <source>--timeout %1: indicare un numero di secondi</source>
        <comment>2096</comment>
        <translation>--timeout %1: give a number of seconds</translation>
    </message>
    <message>
        <source>Originale</source>
        <comment>1944</comment>
        <translation>Original</translation>
    </message>
    <message>
        <source>Modificato #1</source>
        <comment>1945</comment>
        <translation>Modified #1</translation>
    </message>
    <message>
        <source>Modificato #2</source>
        <comment>1946</comment>
        <translation>Modified #2</translation>
    </message>
    <message>
        <source>Modificato #3</source>
        <comment>1947</comment>
        <translation>Modified #3</translation>
    </message>
    <message>
        <source>Pacchetto per l&apos;assistenza scritto: %1</source>
        <comment>1976</comment>
        <translation>Support bundle written: %1</translation>
    </message>
    <message>
        <source>Raccoglie in un file zip nella cartella DIR ciò che serve all&apos;assistenza: le versioni del programma e
del sistema, le impostazioni con il codice di accesso mascherato, le voci del registro delle
operazioni degli ultimi 14 giorni e le tracce del collegamento (quella di --trace e quella che
TRV2004_TRACE indica alla finestra). Non richiede un dispositivo.</source>
        <comment>2120</comment>
        <translation>Gathers into one zip file in the folder DIR what support needs: the versions of the program and of
the system, the settings with the access code masked, the operations journal&apos;s entries of the last
14 days and the link traces (that of --trace and the one TRV2004_TRACE names for the window). Needs
no device.</translation>
    </message>
    <message>
        <source>VEHICLE: i dati dell&apos;auto sul banco, scritti nelle voci del registro delle operazioni e cercati da
journal --search:
  --plate TEXT     la targa
  --vin TEXT       il numero di telaio (VIN)
  --km N           i chilometri
  --customer TEXT  il riferimento del cliente</source>
        <comment>2122</comment>
        <translation>VEHICLE: the data of the car on the bench, written into the operations journal&apos;s entries and found
by journal --search:
  --plate TEXT     the number plate
  --vin TEXT       the chassis number (VIN)
  --km N           the kilometres
  --customer TEXT  the customer reference</translation>
    </message>
    <message>
        <source>%1 vale solo per i comandi read, write e backup</source>
        <comment>2123</comment>
        <translation>%1 belongs to the read, write and backup commands</translation>
    </message>
</context>
<context>
    <name>TFBackDoor</name>
    <message>
        <source>TRV2004: progetto e programmazione di Lorenzo Ferraresi, con la squadra BRUMANTIS</source>
        <translation>TRV2004: design and programming by Lorenzo Ferraresi, with the BRUMANTIS team</translation>
    </message>
</context>
<context>
    <name>TImageCompareDlg</name>
    <message>
        <source>Confronta</source>
        <translation>Compare</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>File:</translation>
    </message>
    <message>
        <source>Con:</source>
        <translation>With:</translation>
    </message>
    <message>
        <source>Chiudi</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>TJournalWindow</name>
    <message>
        <source>Registro delle operazioni</source>
        <translation>Operations journal</translation>
    </message>
    <message>
        <source>Cerca file, descrizione, famiglia, dispositivo, targa</source>
        <translation>Search file, description, family, device, plate</translation>
    </message>
    <message>
        <source>Dal</source>
        <translation>From</translation>
    </message>
    <message>
        <source>Al</source>
        <translation>To</translation>
    </message>
    <message>
        <source>Apri cartella del file</source>
        <translation>Open the file&apos;s folder</translation>
    </message>
    <message>
        <source>Esporta CSV</source>
        <translation>Export CSV</translation>
    </message>
    <message>
        <source>Chiudi</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Tutte le operazioni</source>
        <translation>All operations</translation>
    </message>
    <message>
        <source>Tutti gli esiti</source>
        <translation>All results</translation>
    </message>
    <message>
        <source>Riuscite</source>
        <translation>Succeeded</translation>
    </message>
    <message>
        <source>Non riuscite</source>
        <translation>Failed</translation>
    </message>
    <message>
        <source>%1 di %2 voci</source>
        <translation>%1 of %2 entries</translation>
    </message>
    <message>
        <source>Conserva le voci per</source>
        <translation>Keep entries for</translation>
    </message>
    <message>
        <source>Le voci più vecchie sono eliminate alla prima operazione di ogni sessione</source>
        <translation>Older entries are removed at the first operation of each session</translation>
    </message>
    <message>
        <source>sempre</source>
        <translation>ever</translation>
    </message>
    <message>
        <source> mesi</source>
        <translation> months</translation>
    </message>
    <message>
        <source>Elimina le voci precedenti al</source>
        <translation>Remove entries before</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Collegamento</source>
        <translation>Connection</translation>
    </message>
    <message>
        <source>Collegamento|Rileva la presenza del dispositivo TREVALION</source>
        <translation>Connection|Detects the TREVALION device</translation>
    </message>
    <message>
        <source>Aggiornamento firmware</source>
        <translation>Firmware update</translation>
    </message>
    <message>
        <source>Aggiornamento firmware|Esegue la procedura IRREVERSIBILE di aggiornamento del firmware</source>
        <translation>Firmware update|Runs the IRREVERSIBLE firmware update procedure</translation>
    </message>
    <message>
        <source>Ispezione</source>
        <translation>Inspection</translation>
    </message>
    <message>
        <source>Ispezione|Richiede al TREVALION il contenuto della memoria</source>
        <translation>Inspection|Asks the TREVALION for the content of its memory</translation>
    </message>
    <message>
        <source>Lettura</source>
        <translation>Read</translation>
    </message>
    <message>
        <source>Lettura|Esegue il download della memoria del TREVALION</source>
        <translation>Read|Downloads the memory of the TREVALION</translation>
    </message>
    <message>
        <source>Scrittura</source>
        <translation>Write</translation>
    </message>
    <message>
        <source>Scrittura|Scrive nella memoria del TREVALION il file selezionato e la nuova descrizione inserita</source>
        <translation>Write|Writes the selected file and the new description into the memory of the TREVALION</translation>
    </message>
    <message>
        <source>Cancellazione</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Cancellazione|Elimina dalla memoria del TREVALION il file modificato prescelto</source>
        <translation>Delete|Removes the chosen modified file from the memory of the TREVALION</translation>
    </message>
    <message>
        <source>Selezione lingua</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Selezione lingua|Apre la finestra di selezione della lingua</source>
        <translation>Language|Opens the language selection window</translation>
    </message>
    <message>
        <source> Parametri collegamento </source>
        <translation> Connection settings </translation>
    </message>
    <message>
        <source> Porta seriale </source>
        <translation> Serial port </translation>
    </message>
    <message>
        <source>Collegato a</source>
        <translation>Connected to</translation>
    </message>
    <message>
        <source>Velocità di trasmissione</source>
        <translation>Baud rate</translation>
    </message>
    <message>
        <source>Stato del collegamento</source>
        <translation>Connection state</translation>
    </message>
    <message>
        <source> Versione </source>
        <translation> Version </translation>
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
        <translation>ECU family</translation>
    </message>
    <message>
        <source>Descrizione</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Lingua</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Cambia</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>Aggiornamento Firmware</source>
        <translation>Firmware Update</translation>
    </message>
    <message>
        <source>Cancellazione Trevalion</source>
        <translation>Erase Trevalion</translation>
    </message>
    <message>
        <source> Lettura TREVALION &gt;&gt; PC </source>
        <translation> Read TREVALION &gt;&gt; PC </translation>
    </message>
    <message>
        <source>Originale</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Modificato #1</source>
        <translation>Modified #1</translation>
    </message>
    <message>
        <source>Modificato #2</source>
        <translation>Modified #2</translation>
    </message>
    <message>
        <source>Modificato #3</source>
        <translation>Modified #3</translation>
    </message>
    <message>
        <source> Scrittura PC &gt;&gt; TREVALION</source>
        <translation> Write PC &gt;&gt; TREVALION</translation>
    </message>
    <message>
        <source>Nome file</source>
        <translation>File name</translation>
    </message>
    <message>
        <source>Sfoglia</source>
        <translation>Browse</translation>
    </message>
    <message>
        <source>Dim.</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Nuova descrizione (file modificati)</source>
        <translation>New description (modified files)</translation>
    </message>
    <message>
        <source> Cancellazione modificati TREVALION </source>
        <translation> Delete TREVALION modified files </translation>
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
        <translation>Delete</translation>
    </message>
    <message>
        <source>Internet</source>
        <translation>Internet</translation>
    </message>
    <message>
        <source>Internet|Collegamento al sito di BRUMANTIS</source>
        <translation>Internet|Link to the BRUMANTIS web site</translation>
    </message>
    <message>
        <source>Comunicazione</source>
        <translation>Communication</translation>
    </message>
    <message>
        <source>Programmazione</source>
        <translation>Programming</translation>
    </message>
    <message>
        <source>Uscita</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Collegamento automatico</source>
        <translation>Automatic connection</translation>
    </message>
    <message>
        <source>Registro delle operazioni</source>
        <translation>Operations journal</translation>
    </message>
    <message>
        <source>Dati del veicolo...</source>
        <translation>Vehicle data...</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Pacchetto per l&apos;assistenza...</source>
        <translation>Support bundle...</translation>
    </message>
    <message>
        <source>Pacchetto per l&apos;assistenza</source>
        <translation>Support bundle</translation>
    </message>
</context>
<context>
    <name>TOpenFileDlg</name>
    <message>
        <source>Selezione file</source>
        <translation>Select file</translation>
    </message>
    <message>
        <source>Cerca in:</source>
        <translation>Look in:</translation>
    </message>
    <message>
        <source>Cartella precedente</source>
        <translation>Up one level</translation>
    </message>
    <message>
        <source>Nuova cartella</source>
        <translation>New folder</translation>
    </message>
    <message>
        <source>Elenco</source>
        <translation>List</translation>
    </message>
    <message>
        <source>Dettagli</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Descrizione estesa</source>
        <translation>Extended description</translation>
    </message>
    <message>
        <source>Nome file:</source>
        <translation>File name:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>File di tipo:</source>
        <translation>Files of type:</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Descrizione:</source>
        <translation>Description:</translation>
    </message>
    <message>
        <source>Salva descrizione estesa</source>
        <translation>Save extended description</translation>
    </message>
    <message numerus="yes">
        <source>%n file</source>
        <comment>the status bar&apos;s count of the folders and files listed</comment>
        <translation>
            <numerusform>%n file</numerusform>
            <numerusform>%n files</numerusform>
        </translation>
    </message>
    <message>
        <source>Confronta</source>
        <translation>Compare</translation>
    </message>
    <message>
        <source>Confronta il file con un altro: regioni diverse e stessa base</source>
        <translation>Compare the file with another: differing regions and same base</translation>
    </message>
</context>
<context>
    <name>TSelLangDlg</name>
    <message>
        <source>Selezione lingua</source>
        <translation>Language selection</translation>
    </message>
    <message>
        <source>1. Selezionare la lingua desiderata</source>
        <translation>1. Select the language you want</translation>
    </message>
    <message>
        <source>2. Premere OK</source>
        <translation>2. Press OK</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>TVehicleDialog</name>
    <message>
        <source>Dati del veicolo</source>
        <translation>Vehicle data</translation>
    </message>
    <message>
        <source>Valgono per le letture e le scritture fino al prossimo collegamento, e si cercano nel registro delle operazioni.</source>
        <translation>They hold for reads and writes until the next link, and can be searched in the operations journal.</translation>
    </message>
    <message>
        <source>Targa</source>
        <translation>Plate</translation>
    </message>
    <message>
        <source>Telaio (VIN)</source>
        <translation>Chassis (VIN)</translation>
    </message>
    <message>
        <source>Km</source>
        <translation>km</translation>
    </message>
    <message>
        <source>Riferimento cliente</source>
        <translation>Customer reference</translation>
    </message>
</context>
</TS>
