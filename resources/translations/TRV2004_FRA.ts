<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="it_IT">
<context>
    <name>AboutBox</name>
    <message>
        <source>BRUMANTIS</source>
        <translation>BRUMANTIS</translation>
    </message>
    <message>
        <source>BRUMANTIS S.r.l. - Elettronica per l&apos;autoveicolo</source>
        <translation>BRUMANTIS S.r.l. - Électronique automobile</translation>
    </message>
    <message>
        <source>Via dei Motori 4 - 41100 Modena (MO) - Italia</source>
        <translation>Via dei Motori 4 - 41100 Modena (MO) - Italie</translation>
    </message>
    <message>
        <source>Tel. +39 059 000 0000 - Fax +39 059 000 0001</source>
        <translation>Tél. +39 059 000 0000 - Fax +39 059 000 0001</translation>
    </message>
    <message>
        <source>Collegamento al sito Internet di BRUMANTIS</source>
        <translation>Lien vers le site Internet de BRUMANTIS</translation>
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
        <translation>Mise à jour du firmware</translation>
    </message>
    <message>
        <source>TREVALION STANDARD</source>
        <translation>TREVALION STANDARD</translation>
    </message>
    <message>
        <source>1. Scegliere la famiglia a cui appartiene la centralina</source>
        <translation>1. Choisir la famille à laquelle appartient le calculateur</translation>
    </message>
    <message>
        <source>2. Selezionare il firmware tra quelli proposti</source>
        <translation>2. Sélectionner le firmware parmi ceux proposés</translation>
    </message>
    <message>
        <source>3. Premere il tasto</source>
        <translation>3. Appuyer sur</translation>
    </message>
    <message>
        <source>PROGRAMMAZIONE</source>
        <translation>PROGRAMMATION</translation>
    </message>
    <message>
        <source> ATTENZIONE: operazione IRREVERSIBILE</source>
        <translation> ATTENTION : opération IRRÉVERSIBLE</translation>
    </message>
    <message>
        <source>(eccetto Trevalion R)</source>
        <translation>(sauf Trevalion R)</translation>
    </message>
    <message>
        <source> Scelta dati </source>
        <translation> Choix des données </translation>
    </message>
    <message>
        <source> Famiglia ECU </source>
        <translation> Famille ECU </translation>
    </message>
    <message>
        <source> Firmware </source>
        <translation> Firmware </translation>
    </message>
    <message>
        <source>Nome file</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Dimensioni</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Programmazione non necessaria</source>
        <translation>Programmation inutile</translation>
    </message>
    <message>
        <source>ATTENZIONE</source>
        <translation>ATTENTION</translation>
    </message>
    <message>
        <source>E' stata richiesta la codifica della famiglia:</source>
        <translation>Le codage de la famille suivante a été demandé :</translation>
    </message>
    <message>
        <source>&lt;&lt;&lt; rinuncia</source>
        <translation>&lt;&lt;&lt; renoncer</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>conferma DEFINITIVA &gt;&gt;&gt;</source>
        <translation>confirmation DÉFINITIVE &gt;&gt;&gt;</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Interrompere</source>
        <translation>Interrompre</translation>
    </message>
    <message>
        <source>Uscita</source>
        <translation>Quitter</translation>
    </message>
</context>
<context>
    <name>ProgressDlg</name>
    <message>
        <source>Progressione comunicazioni</source>
        <translation>Progression des communications</translation>
    </message>
    <message>
        <source> Stato di avanzamento </source>
        <translation> État d&apos;avancement </translation>
    </message>
    <message>
        <source>Interrompere</source>
        <translation>Interrompre</translation>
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
        <translation>EPROM d&apos;origine (*.ori;*.bin;*.mix)|*.ORI;*.BIN;*.MIX|EPROM modifiées (*.mod;*.mix)|*.MOD;*.MIX|EPROM mix (*.mix)|*.MIX|EPROM (*.ori;*.mod;*.bin;*.mix)|*.ORI;*.MOD;*.BIN;*.MIX|EPROM alcool (*.alc;*.aco;*.aev)|*.ALC;*.ACO;*.AEV|Tous les fichiers (*.*)|*.*</translation>
    </message>
    <message>
        <source>EPROM Originali (*.ori;*.bin;*.mix)|*.ORI;*.BIN;*.MIX|EPROM Modificate (*.mod;*.mix)|*.MOD;*.MIX|EPROM Mix (*.mix)|*.MIX|EPROM (*.ori;*.mod;*.bin;*.mix)|*.ORI;*.MOD;*.BIN;*.MIX|EPROM Alcool (*.alc;*.aco;*.aev)|*.ALC;*.ACO;*.AEV|Tutti i file (*.*)|*.*</source>
        <comment>102</comment>
        <translation>EPROM d&apos;origine (*.ori;*.bin;*.mix)|*.ORI;*.BIN;*.MIX|EPROM modifiées (*.mod;*.mix)|*.MOD;*.MIX|EPROM mix (*.mix)|*.MIX|EPROM (*.ori;*.mod;*.bin;*.mix)|*.ORI;*.MOD;*.BIN;*.MIX|EPROM alcool (*.alc;*.aco;*.aev)|*.ALC;*.ACO;*.AEV|Tous les fichiers (*.*)|*.*</translation>
    </message>
    <message>
        <source>Selezione EPROM Originale</source>
        <comment>209</comment>
        <translation>Sélection de l&apos;EPROM d&apos;origine</translation>
    </message>
    <message>
        <source>Selezione EPROM Modificata</source>
        <comment>210</comment>
        <translation>Sélection de l&apos;EPROM modifiée</translation>
    </message>
    <message>
        <source>Salvataggio EPROM modificata</source>
        <comment>214</comment>
        <translation>Enregistrement de l&apos;EPROM modifiée</translation>
    </message>
    <message>
        <source>Salvataggio EPROM originale</source>
        <comment>223</comment>
        <translation>Enregistrement de l&apos;EPROM d&apos;origine</translation>
    </message>
    <message>
        <source>Tipo</source>
        <comment>400</comment>
        <translation>Type</translation>
    </message>
    <message>
        <source>Nome</source>
        <comment>401</comment>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Dimensione</source>
        <comment>402</comment>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Data e Ora</source>
        <comment>407</comment>
        <translation>Date et heure</translation>
    </message>
    <message>
        <source>Operazione completata</source>
        <comment>411</comment>
        <translation>Opération terminée</translation>
    </message>
    <message>
        <source>TRV2004 per Windows</source>
        <comment>500</comment>
        <translation>TRV2004 pour Windows</translation>
    </message>
    <message>
        <source>versione</source>
        <comment>501</comment>
        <translation>version</translation>
    </message>
    <message>
        <source>Italiano</source>
        <comment>528</comment>
        <translation>Français</translation>
    </message>
    <message>
        <source>Cartella</source>
        <comment>530</comment>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>Riavviare il programma per rendere effettive le modifiche</source>
        <comment>605</comment>
        <translation>Redémarrez le programme pour que les modifications prennent effet</translation>
    </message>
    <message>
        <source>Occorre prima selezionare un file</source>
        <comment>709</comment>
        <translation>Il faut d&apos;abord sélectionner un fichier</translation>
    </message>
    <message>
        <source>Il file selezionato ha una lunghezza non valida per l&apos;operazione richiesta.</source>
        <comment>712</comment>
        <translation>Le fichier sélectionné a une longueur non valide pour l&apos;opération demandée.</translation>
    </message>
    <message>
        <source>File già esistente. Confermi sovrascrittura?</source>
        <comment>721</comment>
        <translation>Le fichier existe déjà. Confirmez-vous son remplacement ?</translation>
    </message>
    <message>
        <source>File firmware errato o mancante</source>
        <comment>722</comment>
        <translation>Fichier firmware erroné ou manquant</translation>
    </message>
    <message>
        <source>Confermi la cancellazione COMPLETA di TREVALION?</source>
        <comment>724</comment>
        <translation>Confirmez-vous l&apos;effacement COMPLET du TREVALION ?</translation>
    </message>
    <message>
        <source>Memoria insufficiente per l&apos;operazione richiesta</source>
        <comment>813</comment>
        <translation>Mémoire insuffisante pour l&apos;opération demandée</translation>
    </message>
    <message>
        <source>Inserire la descrizione (max 16 caratteri).</source>
        <comment>839</comment>
        <translation>Saisissez la description (16 caractères max.).</translation>
    </message>
    <message>
        <source>La descrizione contiene caratteri che il dispositivo non può mostrare.</source>
        <comment>840</comment>
        <translation>La description contient des caractères que l'appareil ne peut pas afficher.</translation>
    </message>
    <message>
        <source>Il file è stato salvato, ma la sua descrizione non è stata memorizzata:</source>
        <comment>841</comment>
        <translation>Le fichier a été enregistré, mais sa description n'a pas été mémorisée :</translation>
    </message>
    <message>
        <source>TREVALION</source>
        <comment>950</comment>
        <translation>TREVALION</translation>
    </message>
    <message>
        <source>timeout [1]</source>
        <comment>951</comment>
        <translation>délai dépassé [1]</translation>
    </message>
    <message>
        <source>checksum errato [2]</source>
        <comment>952</comment>
        <translation>checksum erroné [2]</translation>
    </message>
    <message>
        <source>lunghezza errata [3]</source>
        <comment>953</comment>
        <translation>longueur erronée [3]</translation>
    </message>
    <message>
        <source>parametro non valido [4]</source>
        <comment>954</comment>
        <translation>paramètre non valide [4]</translation>
    </message>
    <message>
        <source>errore durante la cancellazione di Data Flash [5]</source>
        <comment>955</comment>
        <translation>erreur lors de l&apos;effacement de la Data Flash [5]</translation>
    </message>
    <message>
        <source>errore durante la scrittura su Data Flash [6]</source>
        <comment>956</comment>
        <translation>erreur lors de l&apos;écriture dans la Data Flash [6]</translation>
    </message>
    <message>
        <source>errore durante la lettura di Data Flash [7]</source>
        <comment>957</comment>
        <translation>erreur lors de la lecture de la Data Flash [7]</translation>
    </message>
    <message>
        <source>indirizzo errato [8]</source>
        <comment>958</comment>
        <translation>adresse erronée [8]</translation>
    </message>
    <message>
        <source>lunghezza pacchetto non conforme [9]</source>
        <comment>959</comment>
        <translation>longueur de paquet non conforme [9]</translation>
    </message>
    <message>
        <source>checksum Data Flash errato [10]</source>
        <comment>960</comment>
        <translation>checksum de la Data Flash erroné [10]</translation>
    </message>
    <message>
        <source>errore comunicazione [11]</source>
        <comment>961</comment>
        <translation>erreur de communication [11]</translation>
    </message>
    <message>
        <source>errore comunicazione [12]</source>
        <comment>962</comment>
        <translation>erreur de communication [12]</translation>
    </message>
    <message>
        <source>codice lingua non valido [13]</source>
        <comment>963</comment>
        <translation>code de langue non valide [13]</translation>
    </message>
    <message>
        <source>seed/key [14]</source>
        <comment>964</comment>
        <translation>seed/key [14]</translation>
    </message>
    <message>
        <source>Errore generico #</source>
        <comment>1000</comment>
        <translation>Erreur générique #</translation>
    </message>
    <message>
        <source>Errore di comunicazione (checksum)</source>
        <comment>1001</comment>
        <translation>Erreur de communication (checksum)</translation>
    </message>
    <message>
        <source>Timeout</source>
        <comment>1002</comment>
        <translation>Délai dépassé</translation>
    </message>
    <message>
        <source>Linea 485 occupata</source>
        <comment>1003</comment>
        <translation>Ligne RS-485 occupée</translation>
    </message>
    <message>
        <source>Errore di trasmissione</source>
        <comment>1004</comment>
        <translation>Erreur de transmission</translation>
    </message>
    <message>
        <source>Errore durante l&apos;apertura della porta seriale</source>
        <comment>1005</comment>
        <translation>Erreur lors de l&apos;ouverture du port série</translation>
    </message>
    <message>
        <source>Errore in ricezione</source>
        <comment>1006</comment>
        <translation>Erreur de réception</translation>
    </message>
    <message>
        <source>Operazione interrotta dall&apos;utente</source>
        <comment>1007</comment>
        <translation>Opération interrompue par l&apos;utilisateur</translation>
    </message>
    <message>
        <source>Pacchetto risposta inconsistente</source>
        <comment>1008</comment>
        <translation>Paquet de réponse incohérent</translation>
    </message>
    <message>
        <source>Dispositivo non allineato</source>
        <comment>1009</comment>
        <translation>Appareil non synchronisé</translation>
    </message>
    <message>
        <source>Presente</source>
        <comment>1100</comment>
        <translation>Présent</translation>
    </message>
    <message>
        <source>Assente</source>
        <comment>1101</comment>
        <translation>Absent</translation>
    </message>
    <message>
        <source>Dispositivo non collegato</source>
        <comment>1104</comment>
        <translation>Appareil non connecté</translation>
    </message>
    <message>
        <source>Lettura in corso ...</source>
        <comment>1106</comment>
        <translation>Lecture en cours ...</translation>
    </message>
    <message>
        <source>Programmazione in corso ...</source>
        <comment>1107</comment>
        <translation>Programmation en cours ...</translation>
    </message>
    <message>
        <source>Verifica in corso ...</source>
        <comment>1108</comment>
        <translation>Vérification en cours ...</translation>
    </message>
    <message>
        <source>Ricerca del dispositivo su</source>
        <comment>1109</comment>
        <translation>Recherche de l&apos;appareil sur</translation>
    </message>
    <message>
        <source>Porta occupata da un altro programma:</source>
        <comment>1110</comment>
        <translation>Port utilisé par un autre programme :</translation>
    </message>
    <message>
        <source>Lettura dei dati del dispositivo in corso ...</source>
        <comment>1111</comment>
        <translation>Lecture des données de l&apos;appareil en cours ...</translation>
    </message>
    <message>
        <source>Ispezione in corso ...</source>
        <comment>1112</comment>
        <translation>Inspection en cours ...</translation>
    </message>
    <message>
        <source>Cancellazione dell&apos;immagine in corso ...</source>
        <comment>1113</comment>
        <translation>Suppression de l&apos;image en cours ...</translation>
    </message>
    <message>
        <source>Cambio della lingua del dispositivo in corso ...</source>
        <comment>1114</comment>
        <translation>Changement de la langue de l&apos;appareil en cours ...</translation>
    </message>
    <message>
        <source>La cancellazione in corso potrebbe essere stata completata: ripetere l&apos;ispezione.</source>
        <comment>1115</comment>
        <translation>L&apos;effacement en cours a peut-être abouti : refaire l&apos;inspection.</translation>
    </message>
    <message>
        <source>Confermi le modifiche apportate ai dati?</source>
        <comment>1210</comment>
        <translation>Confirmez-vous les modifications apportées aux données ?</translation>
    </message>
    <message>
        <source>I dati contenuti in memoria verranno cancellati: vuoi continuare?</source>
        <comment>1214</comment>
        <translation>Les données en mémoire seront effacées : voulez-vous continuer ?</translation>
    </message>
    <message>
        <source>Confermi la cancellazione del file?</source>
        <comment>1242</comment>
        <translation>Confirmez-vous la suppression du fichier ?</translation>
    </message>
    <message>
        <source>Confermi la trasmissione del file modificato?</source>
        <comment>1243</comment>
        <translation>Confirmez-vous la transmission du fichier modifié ?</translation>
    </message>
    <message>
        <source>ATTENZIONE: i dati contenuti in memoria verranno sostituiti. Confermi?</source>
        <comment>1244</comment>
        <translation>ATTENTION : les données en mémoire seront remplacées. Confirmez-vous ?</translation>
    </message>
    <message>
        <source>ATTENZIONE: la trasmissione del file originale e&apos; IRREVERSIBILE. Confermi?</source>
        <comment>1245</comment>
        <translation>ATTENTION : la transmission du fichier d&apos;origine est IRRÉVERSIBLE. Confirmez-vous ?</translation>
    </message>
    <message>
        <source>Cancellazione Flash EPROM in corso ...</source>
        <comment>1505</comment>
        <translation>Effacement de la Flash EPROM en cours ...</translation>
    </message>
    <message>
        <source>Cancellazione terminata correttamente</source>
        <comment>1507</comment>
        <translation>Effacement terminé correctement</translation>
    </message>
    <message>
        <source>Programmazione Flash EPROM in corso ...</source>
        <comment>1509</comment>
        <translation>Programmation de la Flash EPROM en cours ...</translation>
    </message>
    <message>
        <source>Programmazione effettuata correttamente</source>
        <comment>1511</comment>
        <translation>Programmation effectuée correctement</translation>
    </message>
    <message>
        <source>Cancellazione TREVALION in corso ...</source>
        <comment>1513</comment>
        <translation>Effacement du TREVALION en cours ...</translation>
    </message>
    <message>
        <source>E&apos; necessario trasmettere il file Originale da PC a TREVALION</source>
        <comment>1600</comment>
        <translation>Il faut transmettre le fichier d&apos;origine du PC au TREVALION</translation>
    </message>
    <message>
        <source>E&apos; necessario trasmettere il file Originale dalla centralina al TREVALION</source>
        <comment>1601</comment>
        <translation>Il faut transmettre le fichier d&apos;origine du calculateur au TREVALION</translation>
    </message>
    <message>
        <source>Driver mappe</source>
        <comment>1700</comment>
        <translation>Driver de cartographies</translation>
    </message>
    <message>
        <source>Driver mappe (utente)</source>
        <comment>1701</comment>
        <translation>Driver de cartographies (utilisateur)</translation>
    </message>
    <message>
        <source>EPROM Originale</source>
        <comment>1702</comment>
        <translation>EPROM d&apos;origine</translation>
    </message>
    <message>
        <source>EPROM Modificata</source>
        <comment>1703</comment>
        <translation>EPROM modifiée</translation>
    </message>
    <message>
        <source>EPROM Mix</source>
        <comment>1704</comment>
        <translation>EPROM mix</translation>
    </message>
    <message>
        <source>EPROM da download</source>
        <comment>1705</comment>
        <translation>EPROM téléchargée</translation>
    </message>
    <message>
        <source>Memo indirizzi</source>
        <comment>1706</comment>
        <translation>Notes d&apos;adresses</translation>
    </message>
    <message>
        <source>Incrementi mappa</source>
        <comment>1707</comment>
        <translation>Incréments de cartographie</translation>
    </message>
    <message>
        <source>Dati mappa</source>
        <comment>1708</comment>
        <translation>Données de cartographie</translation>
    </message>
    <message>
        <source>Incrementi (Esa)</source>
        <comment>1709</comment>
        <translation>Incréments (Hex)</translation>
    </message>
    <message>
        <source>Dati (Esa)</source>
        <comment>1710</comment>
        <translation>Données (Hex)</translation>
    </message>
    <message>
        <source>Incrementi (Grafica)</source>
        <comment>1711</comment>
        <translation>Incréments (Graphique)</translation>
    </message>
    <message>
        <source>Dati (Grafica)</source>
        <comment>1712</comment>
        <translation>Données (Graphique)</translation>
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
        <translation>EPROM codée Siemens</translation>
    </message>
    <message>
        <source>EPROM decodificata</source>
        <comment>1718</comment>
        <translation>EPROM décodée</translation>
    </message>
    <message>
        <source>EPROM con checksum corretta</source>
        <comment>1719</comment>
        <translation>EPROM avec checksum corrigé</translation>
    </message>
    <message>
        <source>EPROM EDC16</source>
        <comment>1720</comment>
        <translation>EPROM EDC16</translation>
    </message>
    <message>
        <source>EPROM con taglia/incolla</source>
        <comment>1721</comment>
        <translation>EPROM avec couper/coller</translation>
    </message>
    <message>
        <source>File di differenze</source>
        <comment>1722</comment>
        <translation>Fichier de différences</translation>
    </message>
    <message>
        <source>EPROM duplicata</source>
        <comment>1723</comment>
        <translation>EPROM dupliquée</translation>
    </message>
    <message>
        <source>Firmware TREVALION</source>
        <comment>1724</comment>
        <translation>Firmware TREVALION</translation>
    </message>
    <message>
        <source>EPROM codificata BCB</source>
        <comment>1725</comment>
        <translation>EPROM codée BCB</translation>
    </message>
    <message>
        <source>EPROM Alcool</source>
        <comment>1726</comment>
        <translation>EPROM alcool</translation>
    </message>
    <message>
        <source>Impossibile leggere il file</source>
        <comment>1800</comment>
        <translation>Impossible de lire le fichier</translation>
    </message>
    <message>
        <source>Impossibile creare il file</source>
        <comment>1801</comment>
        <translation>Impossible de créer le fichier</translation>
    </message>
    <message>
        <source>File</source>
        <comment>1802</comment>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>TRV2004 per Linux</source>
        <comment>502</comment>
        <translation>TRV2004 pour Linux</translation>
    </message>
    <message>
        <source>File o cartella inesistente</source>
        <comment>1820</comment>
        <translation>Fichier ou dossier introuvable</translation>
    </message>
    <message>
        <source>Accesso negato</source>
        <comment>1821</comment>
        <translation>Accès refusé</translation>
    </message>
    <message>
        <source>Disco pieno</source>
        <comment>1822</comment>
        <translation>Disque plein</translation>
    </message>
    <message>
        <source>Il disco è di sola lettura</source>
        <comment>1823</comment>
        <translation>Le disque est en lecture seule</translation>
    </message>
    <message>
        <source>Esiste già un file o una cartella con questo nome</source>
        <comment>1824</comment>
        <translation>Un fichier ou un dossier portant ce nom existe déjà</translation>
    </message>
    <message>
        <source>File o dispositivo in uso</source>
        <comment>1825</comment>
        <translation>Fichier ou périphérique en cours d'utilisation</translation>
    </message>
    <message>
        <source>Non è un file normale</source>
        <comment>1826</comment>
        <translation>Ce n'est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>È una cartella</source>
        <comment>1827</comment>
        <translation>C'est un dossier</translation>
    </message>
    <message>
        <source>Non è una cartella</source>
        <comment>1828</comment>
        <translation>Ce n'est pas un dossier</translation>
    </message>
    <message>
        <source>La cartella non è vuota</source>
        <comment>1829</comment>
        <translation>Le dossier n'est pas vide</translation>
    </message>
    <message>
        <source>Nome troppo lungo</source>
        <comment>1830</comment>
        <translation>Nom trop long</translation>
    </message>
    <message>
        <source>Errore di lettura o scrittura sul disco</source>
        <comment>1831</comment>
        <translation>Erreur de lecture ou d'écriture sur le disque</translation>
    </message>
    <message>
        <source>L'immagine letta dal TREVALION non è stata salvata e andrà persa. Continuare senza salvarla?</source>
        <comment>1850</comment>
        <translation>L'image lue depuis le TREVALION n'a pas été enregistrée et sera perdue. Continuer sans l'enregistrer ?</translation>
    </message>
    <message>
        <source>Le operazioni proseguono: le voci del registro restano in memoria e saranno scritte appena possibile.</source>
        <comment>1900</comment>
        <translation>Les opérations continuent : les entrées du journal restent en mémoire et seront écrites dès que possible.</translation>
    </message>
    <message>
        <source>Il registro delle operazioni era danneggiato: è stato messo da parte e ne è stato iniziato uno nuovo.</source>
        <comment>1901</comment>
        <translation>Le journal des opérations était endommagé : il a été mis de côté et un nouveau a été commencé.</translation>
    </message>
    <message>
        <source>Righe illeggibili nel registro delle operazioni</source>
        <comment>1902</comment>
        <translation>Lignes illisibles dans le journal des opérations</translation>
    </message>
    <message>
        <source>Collegamento</source>
        <comment>1910</comment>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>Ispezione</source>
        <comment>1911</comment>
        <translation>Inspection</translation>
    </message>
    <message>
        <source>Lettura</source>
        <comment>1912</comment>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>Scrittura</source>
        <comment>1913</comment>
        <translation>Écriture</translation>
    </message>
    <message>
        <source>Cancellazione</source>
        <comment>1914</comment>
        <translation>Suppression</translation>
    </message>
    <message>
        <source>Cancellazione totale</source>
        <comment>1915</comment>
        <translation>Effacement complet</translation>
    </message>
    <message>
        <source>Lingua</source>
        <comment>1916</comment>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Codifica</source>
        <comment>1917</comment>
        <translation>Codage</translation>
    </message>
    <message>
        <source>Aggiornamento firmware</source>
        <comment>1918</comment>
        <translation>Mise à jour du firmware</translation>
    </message>
    <message>
        <source>Data e ora</source>
        <comment>1920</comment>
        <translation>Date et heure</translation>
    </message>
    <message>
        <source>Durata (ms)</source>
        <comment>1921</comment>
        <translation>Durée (ms)</translation>
    </message>
    <message>
        <source>Operazione</source>
        <comment>1922</comment>
        <translation>Opération</translation>
    </message>
    <message>
        <source>Esito</source>
        <comment>1923</comment>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>Messaggio</source>
        <comment>1924</comment>
        <translation>Message</translation>
    </message>
    <message>
        <source>Interrotta</source>
        <comment>1925</comment>
        <translation>Interrompue</translation>
    </message>
    <message>
        <source>Operatore</source>
        <comment>1926</comment>
        <translation>Opérateur</translation>
    </message>
    <message>
        <source>Computer</source>
        <comment>1927</comment>
        <translation>Ordinateur</translation>
    </message>
    <message>
        <source>Programma</source>
        <comment>1928</comment>
        <translation>Programme</translation>
    </message>
    <message>
        <source>Porta</source>
        <comment>1929</comment>
        <translation>Port</translation>
    </message>
    <message>
        <source>Hardware</source>
        <comment>1930</comment>
        <translation>Matériel</translation>
    </message>
    <message>
        <source>Firmware</source>
        <comment>1931</comment>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>Famiglia</source>
        <comment>1932</comment>
        <translation>Famille</translation>
    </message>
    <message>
        <source>Dispositivo</source>
        <comment>1933</comment>
        <translation>Appareil</translation>
    </message>
    <message>
        <source>Slot</source>
        <comment>1934</comment>
        <translation>Emplacement</translation>
    </message>
    <message>
        <source>File</source>
        <comment>1935</comment>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Dimensione</source>
        <comment>1936</comment>
        <translation>Taille</translation>
    </message>
    <message>
        <source>SHA-256 del file</source>
        <comment>1937</comment>
        <translation>SHA-256 du fichier</translation>
    </message>
    <message>
        <source>SHA-256 dei dati</source>
        <comment>1938</comment>
        <translation>SHA-256 des données</translation>
    </message>
    <message>
        <source>Descrizione</source>
        <comment>1939</comment>
        <translation>Description</translation>
    </message>
    <message>
        <source>Targa</source>
        <comment>1940</comment>
        <translation>Immatriculation</translation>
    </message>
    <message>
        <source>Telaio (VIN)</source>
        <comment>1941</comment>
        <translation>Châssis (VIN)</translation>
    </message>
    <message>
        <source>Km</source>
        <comment>1942</comment>
        <translation>km</translation>
    </message>
    <message>
        <source>Riferimento cliente</source>
        <comment>1943</comment>
        <translation>Référence client</translation>
    </message>
    <message>
        <source>sì</source>
        <comment>1950</comment>
        <translation>oui</translation>
    </message>
    <message>
        <source>Immagini identiche</source>
        <comment>1960</comment>
        <translation>Images identiques</translation>
    </message>
    <message>
        <source>Stessa base, regioni modificate:</source>
        <comment>1961</comment>
        <translation>Même base, régions modifiées :</translation>
    </message>
    <message>
        <source>Dispositivo scollegato:</source>
        <comment>2900</comment>
        <translation>Appareil déconnecté :</translation>
    </message>
    <message>
        <source>In attesa del dispositivo: collegamento automatico attivo</source>
        <comment>2901</comment>
        <translation>En attente de l&apos;appareil : connexion automatique active</translation>
    </message>
    <message>
        <source>Collegato automaticamente:</source>
        <comment>2902</comment>
        <translation>Connecté automatiquement :</translation>
    </message>
    <message>
        <source>Base diversa: le immagini non vengono dallo stesso originale</source>
        <comment>1962</comment>
        <translation>Base différente : les images ne proviennent pas du même original</translation>
    </message>
</context>
<context>
    <name>TFBackDoor</name>
    <message>
        <source>TRV2004: progetto e programmazione di Lorenzo Ferraresi, con la squadra BRUMANTIS</source>
        <translation>TRV2004 : conception et programmation de Lorenzo Ferraresi, avec l'équipe BRUMANTIS</translation>
    </message>
</context>
<context>
    <name>TJournalWindow</name>
    <message>
        <source>Registro delle operazioni</source>
        <translation>Journal des opérations</translation>
    </message>
    <message>
        <source>Cerca file, descrizione, famiglia, dispositivo, targa</source>
        <translation>Rechercher fichier, description, famille, appareil, immatriculation</translation>
    </message>
    <message>
        <source>Dal</source>
        <translation>Du</translation>
    </message>
    <message>
        <source>Al</source>
        <translation>Au</translation>
    </message>
    <message>
        <source>Apri cartella del file</source>
        <translation>Ouvrir le dossier du fichier</translation>
    </message>
    <message>
        <source>Esporta CSV</source>
        <translation>Exporter en CSV</translation>
    </message>
    <message>
        <source>Chiudi</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Tutte le operazioni</source>
        <translation>Toutes les opérations</translation>
    </message>
    <message>
        <source>Tutti gli esiti</source>
        <translation>Tous les résultats</translation>
    </message>
    <message>
        <source>Riuscite</source>
        <translation>Réussies</translation>
    </message>
    <message>
        <source>Non riuscite</source>
        <translation>Échouées</translation>
    </message>
    <message>
        <source>%1 di %2 voci</source>
        <translation>%1 sur %2 entrées</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Collegamento</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>Collegamento|Rileva la presenza del dispositivo TREVALION</source>
        <translation>Connexion|Détecte la présence du boîtier TREVALION</translation>
    </message>
    <message>
        <source>Aggiornamento firmware</source>
        <translation>Mise à jour du firmware</translation>
    </message>
    <message>
        <source>Aggiornamento firmware|Esegue la procedura IRREVERSIBILE di aggiornamento del firmware</source>
        <translation>Mise à jour du firmware|Exécute la procédure IRRÉVERSIBLE de mise à jour du firmware</translation>
    </message>
    <message>
        <source>Ispezione</source>
        <translation>Inspection</translation>
    </message>
    <message>
        <source>Ispezione|Richiede al TREVALION il contenuto della memoria</source>
        <translation>Inspection|Demande au TREVALION le contenu de sa mémoire</translation>
    </message>
    <message>
        <source>Lettura</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>Lettura|Esegue il download della memoria del TREVALION</source>
        <translation>Lecture|Télécharge la mémoire du TREVALION</translation>
    </message>
    <message>
        <source>Scrittura</source>
        <translation>Écriture</translation>
    </message>
    <message>
        <source>Scrittura|Scrive nella memoria del TREVALION il file selezionato e la nuova descrizione inserita</source>
        <translation>Écriture|Écrit dans la mémoire du TREVALION le fichier choisi et la nouvelle description</translation>
    </message>
    <message>
        <source>Cancellazione</source>
        <translation>Effacement</translation>
    </message>
    <message>
        <source>Cancellazione|Elimina dalla memoria del TREVALION il file modificato prescelto</source>
        <translation>Effacement|Supprime de la mémoire du TREVALION le fichier modifié choisi</translation>
    </message>
    <message>
        <source>Selezione lingua</source>
        <translation>Choix de la langue</translation>
    </message>
    <message>
        <source>Selezione lingua|Apre la finestra di selezione della lingua</source>
        <translation>Choix de la langue|Ouvre la fenêtre de choix de la langue</translation>
    </message>
    <message>
        <source> Parametri collegamento </source>
        <translation> Paramètres de connexion </translation>
    </message>
    <message>
        <source> Porta seriale </source>
        <translation> Port série </translation>
    </message>
    <message>
        <source>Collegato a</source>
        <translation>Connecté à</translation>
    </message>
    <message>
        <source>Velocità di trasmissione</source>
        <translation>Débit</translation>
    </message>
    <message>
        <source>Stato del collegamento</source>
        <translation>État de la connexion</translation>
    </message>
    <message>
        <source> Versione </source>
        <translation> Version </translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Matériel</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>Famiglia ECU</source>
        <translation>Famille de calculateur</translation>
    </message>
    <message>
        <source>Descrizione</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Lingua</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Cambia</source>
        <translation>Changer</translation>
    </message>
    <message>
        <source>Aggiornamento Firmware</source>
        <translation>Mise à jour du firmware</translation>
    </message>
    <message>
        <source>Cancellazione Trevalion</source>
        <translation>Effacer Trevalion</translation>
    </message>
    <message>
        <source> Lettura TREVALION &gt;&gt; PC </source>
        <translation> Lecture TREVALION &gt;&gt; PC </translation>
    </message>
    <message>
        <source>Originale</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Modificato #1</source>
        <translation>Modifié #1</translation>
    </message>
    <message>
        <source>Modificato #2</source>
        <translation>Modifié #2</translation>
    </message>
    <message>
        <source>Modificato #3</source>
        <translation>Modifié #3</translation>
    </message>
    <message>
        <source> Scrittura PC &gt;&gt; TREVALION</source>
        <translation> Écriture PC &gt;&gt; TREVALION</translation>
    </message>
    <message>
        <source>Nome file</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Sfoglia</source>
        <translation>Parcourir</translation>
    </message>
    <message>
        <source>Dim.</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Nuova descrizione (file modificati)</source>
        <translation>Nouvelle description (fichiers modifiés)</translation>
    </message>
    <message>
        <source> Cancellazione modificati TREVALION </source>
        <translation> Effacement des modifiés TREVALION </translation>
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
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Internet</source>
        <translation>Internet</translation>
    </message>
    <message>
        <source>Internet|Collegamento al sito di BRUMANTIS</source>
        <translation>Internet|Lien vers le site de BRUMANTIS</translation>
    </message>
    <message>
        <source>Comunicazione</source>
        <translation>Communication</translation>
    </message>
    <message>
        <source>Programmazione</source>
        <translation>Programmation</translation>
    </message>
    <message>
        <source>Uscita</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Collegamento automatico</source>
        <translation>Connexion automatique</translation>
    </message>
    <message>
        <source>Registro delle operazioni</source>
        <translation>Journal des opérations</translation>
    </message>
</context>
<context>
    <name>TOpenFileDlg</name>
    <message>
        <source>Selezione file</source>
        <translation>Sélection de fichier</translation>
    </message>
    <message>
        <source>Cerca in:</source>
        <translation>Rechercher dans :</translation>
    </message>
    <message>
        <source>Cartella precedente</source>
        <translation>Dossier parent</translation>
    </message>
    <message>
        <source>Nuova cartella</source>
        <translation>Nouveau dossier</translation>
    </message>
    <message>
        <source>Elenco</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>Dettagli</source>
        <translation>Détails</translation>
    </message>
    <message>
        <source>Descrizione estesa</source>
        <translation>Description détaillée</translation>
    </message>
    <message>
        <source>Nome file:</source>
        <translation>Nom du fichier :</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>File di tipo:</source>
        <translation>Fichiers de type :</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Descrizione:</source>
        <translation>Description :</translation>
    </message>
    <message>
        <source>Salva descrizione estesa</source>
        <translation>Enregistrer la description détaillée</translation>
    </message>
    <message numerus="yes">
        <source>%n file</source>
        <comment>the status bar's count of the folders and files listed</comment>
        <translation>
            <numerusform>%n fichier</numerusform>
            <numerusform>%n fichiers</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TSelLangDlg</name>
    <message>
        <source>Selezione lingua</source>
        <translation>Sélection de la langue</translation>
    </message>
    <message>
        <source>1. Selezionare la lingua desiderata</source>
        <translation>1. Sélectionnez la langue souhaitée</translation>
    </message>
    <message>
        <source>2. Premere OK</source>
        <translation>2. Appuyez sur OK</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>Annuler</translation>
    </message>
</context>
</TS>
