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
        <source>E' stata richiesta la codifica della famiglia:</source>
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
        <source>L'immagine letta dal TREVALION non è stata salvata e andrà persa. Continuare senza salvarla?</source>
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
</context>
<context>
    <name>TFBackDoor</name>
    <message>
        <source>TRV2004: progetto e programmazione di Lorenzo Ferraresi, con la squadra BRUMANTIS</source>
        <translation>TRV2004: design and programming by Lorenzo Ferraresi, with the BRUMANTIS team</translation>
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
        <comment>the status bar's count of the folders and files listed</comment>
        <translation>
            <numerusform>%n file</numerusform>
            <numerusform>%n files</numerusform>
        </translation>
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
</TS>
